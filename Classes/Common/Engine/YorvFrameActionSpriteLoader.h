#pragma once
// Loader of "YorvFrameActionSprite": the sprite properties, plus the byte "frameIndex", the byte
// "opacity" and the string "frameNamePrefix", in file order (the prefix must come before the
// index for the first frame to show at load).
#include "engine/layout/SpriteLoader.h"

class YorvFrameActionSpriteLoader : public engine::SpriteLoader {
public:
    static YorvFrameActionSpriteLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const std::string& name, uint8_t value,
                              engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& name,
                                const std::string& value, engine::LayoutReader* reader) override;
};
