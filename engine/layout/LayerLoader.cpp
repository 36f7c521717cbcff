/*
 * Makes layer nodes for the layout reader and applies two boolean properties to them, handing
 * other names on to the base loader.
 */
#include "engine/layout/LayerLoader.h"

#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::create() {
    auto* loader = new LayerLoader();
    loader->autorelease();
    return loader;
}

Node* LayerLoader::createNode(Node*, LayoutReader*) { return Layer::create(); }

void LayerLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                        LayoutReader* reader) {
    auto* layer = dynamic_cast<Layer*>(node);
    // A node of another class fails the cast and goes to the base loader, whatever the name.
    if (layer != nullptr && name == "touchEnabled")
        layer->setTouchEnabled(value);
    else if (layer != nullptr && name == "keyboardEnabled")
        layer->setKeyboardEnabled(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace engine
