/*
 * Builds a zooming button for the layout reader and passes typed layout properties to its setters.
 * Each handler casts the node first, so button names found on another kind of node fall through to
 * the last branch. Unmatched sizes go to the base loader, while unmatched checks and floats are
 * kept as custom properties.
 */
#include "Common/Engine/EXControlButtonLoader.h"

#include "Common/Engine/EXControlButton.h"

EXControlButtonLoader* EXControlButtonLoader::create() {
    auto* loader = new EXControlButtonLoader();
    loader->autorelease();
    return loader;
}

engine::Node* EXControlButtonLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return EXControlButton::create();
}

void EXControlButtonLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node*, const std::string& name,
                                                  bool value, engine::LayoutReader*) {
    auto* button = dynamic_cast<EXControlButton*>(node);
    if (button != nullptr && name == "zoomOnTouchDown") {
        button->setZoomOnTouchDown(value);
    } else if (button != nullptr && name == "enabled") {
        button->setEnabled(value);
    } else if (button != nullptr && name == "selected") {
        button->setSelected(value);
    } else if (name == "visible") {
        // The base handler is not called from this method, so these two plain node checks are
        // applied here; without their branches they would end as custom properties.
        node->setVisible(value);
    } else if (name == "ignoreAnchorPointForPosition") {
        node->setIgnoreAnchorPointForPosition(value);
    } else {
        addCustomProperty(name, engine::Value(value));
    }
}

void EXControlButtonLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& name,
                                                 const engine::Size& size, engine::LayoutReader* reader) {
    auto* button = dynamic_cast<EXControlButton*>(node);
    // The key must keep this one-r spelling: a size under any other name goes to the base loader
    // and leaves the button's preferred size unchanged.
    if (button != nullptr && name == "preferedSize") {
        button->setPreferredSize(size);
    } else {
        NodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
    }
}

void EXControlButtonLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node*, const std::string& name,
                                                  float value, engine::LayoutReader*) {
    auto* button = dynamic_cast<EXControlButton*>(node);
    if (button != nullptr && name == "scaleRatio") {
        button->setScaleRatio(value);
    } else {
        addCustomProperty(name, engine::Value(value));
    }
}
