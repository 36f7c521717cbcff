/*
 * Creates the sprite for a layout file and routes its properties: frame index and name prefix go
 * to the sprite's own setters, and opacity goes to the node. Other strings fall through to the
 * base loader, while other bytes are only logged.
 */
#include "Common/Engine/YorvFrameActionSpriteLoader.h"

#include "Common/Engine/YorvFrameActionSprite.h"

YorvFrameActionSpriteLoader* YorvFrameActionSpriteLoader::create() {
    auto* loader = new YorvFrameActionSpriteLoader();
    loader->autorelease();
    return loader;
}

engine::Node* YorvFrameActionSpriteLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return YorvFrameActionSprite::create();
}

void YorvFrameActionSpriteLoader::onHandlePropTypeByte(engine::Node* node, engine::Node*, const std::string& name,
                                                       uint8_t value, engine::LayoutReader*) {
    auto* sprite = dynamic_cast<YorvFrameActionSprite*>(node);
    if (sprite != nullptr && name == "frameIndex") {
        // The value arrives as uint8_t, so this path reaches indices 0 to 255 only.
        sprite->setFrameIndex(value);
    } else if (name == "opacity") {
        node->setOpacity(value);
    } else {
        // Unlike the string handler, this one does not call SpriteLoader, so a new byte property
        // needs its own branch above.
        logUnexpectedProperty(node, name, engine::LayoutPropertyType::Byte);
    }
}

void YorvFrameActionSpriteLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                         const std::string& name, const std::string& value,
                                                         engine::LayoutReader* reader) {
    auto* sprite = dynamic_cast<YorvFrameActionSprite*>(node);
    if (sprite != nullptr && name == "frameNamePrefix") {
        sprite->setFrameNamePrefix(value);
    } else {
        SpriteLoader::onHandlePropTypeString(node, parent, name, value, reader);
    }
}
