#pragma once
// Loader of "Sprite": "displayFrame", "flip" and "blendFunc" on top of the node properties. The
// base of the loaders of the game's own sprites.
#include "engine/layout/NodeLoader.h"

namespace engine {

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* create();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    void onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name, bool flipX, bool flipY,
                              LayoutReader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& blendFunc,
                                   LayoutReader* reader) override;
};

}  // namespace engine
