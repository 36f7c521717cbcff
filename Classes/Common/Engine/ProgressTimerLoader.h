#pragma once
// Loader of "LayoutProgressTimer" and "LayoutProgressTimerLoader": the engine's progress timer,
// made without a sprite; "type" (0 radial, 1 bar; other values keep the type), "midpoint",
// "barChangeRate", "percentage", the sprite frame "progressFrame" (a sprite made from it becomes
// the timer's sprite) and "opacity". Other properties are logged or take the default handling.
#include "engine/layout/NodeLoader.h"

class ProgressTimerLoader : public engine::NodeLoader {
public:
    static ProgressTimerLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const std::string& name, int value,
                                        engine::LayoutReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const std::string& name,
                               const engine::Vec2& point, engine::LayoutReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const std::string& name,
                                     engine::SpriteFrame* frame, engine::LayoutReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const std::string& name, uint8_t value,
                              engine::LayoutReader* reader) override;
};
