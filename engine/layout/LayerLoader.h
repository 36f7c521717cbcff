#pragma once
// Loader of "Layer": an engine layer, with "touchEnabled" and "keyboardEnabled".
#include "engine/layout/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* create();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
};

}  // namespace engine
