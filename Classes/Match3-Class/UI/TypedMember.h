#pragma once
// Binding a layout member of a widget to a typed field: a node of another type leaves the field
// unset and is logged as a failed assertion with the place of the check; binding goes on.
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

template <class T>
void bindTypedMember(T*& field, engine::Node* node, const std::string& memberName, const char* file, int line) {
    if (auto* typed = dynamic_cast<T*>(node)) {
        field = typed;
        return;
    }
    engine::Log::format(engine::LogLevel::Error, "assert", "%s:%d: member \"%s\" is not of the expected type", file,
                        line, memberName.c_str());
}

#define BIND_TYPED_MEMBER(field, node, name) bindTypedMember(field, node, name, __FILE__, __LINE__)
