#pragma once
// Binding of the level scene's and its dialogs' layout members by name and kind, and reading
// their layout files.
//
// A member of the wrong kind, and a member the file lacks, are written to the log as errors with
// the source place that asked for them, and stay null. A layout file that cannot be read gives
// the empty layer of the requested class that the platform promises, and the layer's
// load-finished step still runs, so a dialog does its work (records, reports) without its looks.
#include <string>

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"

// Binds the node to the field when the member name is the wanted one; false for another name.
template <class T>
bool bindLayoutMember(const std::string& memberName, engine::Node* node, const char* wanted, T*& field,
                      const char* file, int line) {
    if (memberName != wanted) return false;
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        engine::Log::format(engine::LogLevel::Error, "Layout", "%s:%d: assertion: member \"%s\" is of the wrong kind",
                            file, line, wanted);
        return true;
    }
    if (!field) field = typed;  // the first node bound under a name keeps it
    return true;
}

// Logs a member the file did not bind.
template <class T>
void checkLayoutMember(T* field, const char* name, const char* file, int line) {
    if (field) return;
    engine::Log::format(engine::LogLevel::Error, "Layout", "%s:%d: assertion: the layout has no member \"%s\"", file,
                        line, name);
}

#define BIND_LAYOUT_MEMBER(name, field) bindLayoutMember(memberName, node, name, field, __FILE__, __LINE__)
#define CHECK_LAYOUT_MEMBER(field, name) checkLayoutMember(field, name, __FILE__, __LINE__)

// The layer of class T read from the file; T needs isLayoutLoaded() and its load-finished hook.
// Null only when the class name has no loader in the library.
template <class T>
T* readLayerOrEmpty(const std::string& file, engine::NodeLoaderLibrary* library, const char* className) {
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    auto* layer = dynamic_cast<T*>(reader->readNodeGraphFromFile(file, nullptr, className));
    if (!layer) {
        engine::Log::format(engine::LogLevel::Error, "Layout", "\"%s\" gives no %s", file.c_str(), className);
        return nullptr;
    }
    if (!layer->isLayoutLoaded()) layer->onNodeLoaded(layer, nullptr);
    layer->setAnimManager(reader->getAnimationManagers());
    layer->setLayoutName(file);
    return layer;
}
