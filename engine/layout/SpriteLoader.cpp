/*
 * Makes plain sprites and applies sprite properties to them. Each handler first turns the node
 * into a sprite through asSprite, then acts on the one name it knows; another name, or a node that
 * is no sprite, goes to NodeLoader.
 */
#include "engine/layout/SpriteLoader.h"

#include <typeinfo>

#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// The node as a sprite, as dynamic_cast gives it. Most nodes are the plain sprites this loader
// makes, and those need no walk of the class tree.
Sprite* asSprite(Node* node) {
    // typeid on a dereferenced null pointer throws, so null is ruled out first. The comparison
    // matches Sprite exactly: an object of a derived class falls through to the dynamic_cast,
    // which also turns null into null.
    if (node != nullptr && typeid(*node) == typeid(Sprite)) return static_cast<Sprite*>(node);
    return dynamic_cast<Sprite*>(node);
}

}  // namespace

SpriteLoader* SpriteLoader::create() {
    auto* loader = new SpriteLoader();
    loader->autorelease();
    return loader;
}

Node* SpriteLoader::createNode(Node*, LayoutReader*) { return Sprite::create(); }

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                               LayoutReader* reader) {
    Sprite* sprite = asSprite(node);
    if (sprite != nullptr && name == "displayFrame") {
        // A null frame leaves the sprite as it is. The property still counts as handled and does
        // not reach NodeLoader.
        if (frame != nullptr) sprite->setSpriteFrame(frame);
    } else {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    }
}

void SpriteLoader::onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name, bool flipX, bool flipY,
                                        LayoutReader* reader) {
    Sprite* sprite = asSprite(node);
    if (sprite != nullptr && name == "flip") {
        // Both axes are set each time, so a false value also clears an earlier flip.
        sprite->setFlippedX(flipX);
        sprite->setFlippedY(flipY);
    } else {
        NodeLoader::onHandlePropTypeFlip(node, parent, name, flipX, flipY, reader);
    }
}

void SpriteLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                             const BlendFunc& blendFunc, LayoutReader* reader) {
    Sprite* sprite = asSprite(node);
    if (sprite != nullptr && name == "blendFunc")
        sprite->setBlendFunc(blendFunc);
    else
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}

}  // namespace engine
