/*
 * Builds house layers by hand or from a layout file and finds their bound members by name. Layer
 * reads a file with the library from createLoaderLibrary, which maps the two house class names to
 * their loaders.
 */
#include "Building-Class/Common/Utils/BIQCoreLayer.h"

#include <new>

#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Common/Utils/BIQCoreBtnLoader.h"
#include "Building-Class/Common/Utils/BIQCoreLayerLoader.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace building {

uint32_t QCoreLayer::_count = 0;

// Paired with the destructor, so a layer that create deletes after a failed init is uncounted
// again.
QCoreLayer::QCoreLayer() { ++_count; }

QCoreLayer::~QCoreLayer() { --_count; }

QCoreLayer* QCoreLayer::create() {
    auto* layer = new (std::nothrow) QCoreLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::NodeLoaderLibrary* QCoreLayer::createLoaderLibrary() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    return library;
}

QCoreLayer* QCoreLayer::Layer(const std::string& file) { return readLayer<QCoreLayer>(file, createLoaderLibrary(), true); }

void QCoreLayer::setCbOnExit(ExitCallback callback) {
    // An empty callback must not be wrapped: the lambda would count as set and throw
    // std::bad_function_call when called.
    if (!callback) {
        setExitCallback(nullptr);
        return;
    }
    setExitCallback([callback = std::move(callback)](const std::string& layoutName, common::LayoutLayer* layer) {
        // The cast is unchecked and relies on the base passing a QCoreLayer.
        callback(layoutName, static_cast<QCoreLayer*>(layer));
    });
}

QCoreLayer* QCoreLayer::getCoreLayer(const std::string& name) const {
    // Null both for an unbound name and for a member of another type, without the log line
    // boundMember writes.
    return dynamic_cast<QCoreLayer*>(getByName(name));
}

QCoreBtn* QCoreLayer::getCoreBtn(const std::string& name) const { return dynamic_cast<QCoreBtn*>(getByName(name)); }

common::LayoutLayer* QCoreLayer::asLayerOfThisSide(engine::Node* node) const { return dynamic_cast<QCoreLayer*>(node); }

void QCoreLayer::logWrongMember(const char* name, const char* file, const char* function, int line) {
    engine::Log::format(engine::LogLevel::Error, "building", "%s:%s:%d: member \"%s\" has another type", file, function,
                        line, name);
}

}  // namespace building
