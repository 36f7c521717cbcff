#pragma once
// Base of the loaders of touch controls: "enabled" and "selected", and the control selector
// bindings ("controlSelector" properties), resolved on the binding's target (the file's root or
// the reader's owner, as a ControlSelectorResolver), then on the reader's resolver.
#include "engine/layout/NodeLoader.h"

namespace engine {

class ControlLoader : public NodeLoader {
protected:
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                      const LayoutControlBinding& binding, LayoutReader* reader) override;
};

}  // namespace engine
