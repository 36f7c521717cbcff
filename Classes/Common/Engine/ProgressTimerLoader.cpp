/*
 * Builds progress timers for the layout reader and forwards their layout properties to the timer's
 * setters. Every handler but the byte one casts the node to a timer first; a node of another
 * class, or an unknown name, goes to the base loader or to the log, depending on the property
 * type.
 */
#include "Common/Engine/ProgressTimerLoader.h"

#include "engine/scene/ProgressTimer.h"

namespace {

// Gives null for a node that is not a progress timer, which is why callers test the result before
// comparing names.
engine::ProgressTimer* asTimer(engine::Node* node) { return dynamic_cast<engine::ProgressTimer*>(node); }

}  // namespace

// The loader is returned autoreleased, so a caller that keeps it must retain it.
ProgressTimerLoader* ProgressTimerLoader::create() {
    auto* loader = new ProgressTimerLoader();
    loader->autorelease();
    return loader;
}

engine::Node* ProgressTimerLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return engine::ProgressTimer::create();
}

void ProgressTimerLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                         const std::string& name, int value,
                                                         engine::LayoutReader* reader) {
    engine::ProgressTimer* timer = asTimer(node);
    if (timer != nullptr && name == "type") {
        // The range test comes before the cast so that the enum never receives a value outside 0
        // and 1. A value such as 2 is dropped here and does not reach the base loader.
        if (value == 0 || value == 1) timer->setType(static_cast<engine::ProgressTimer::Type>(value));
    } else {
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    }
}

void ProgressTimerLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const std::string& name,
                                                const engine::Vec2& point, engine::LayoutReader* reader) {
    engine::ProgressTimer* timer = asTimer(node);
    if (timer != nullptr && name == "midpoint") {
        timer->setMidpoint(point);
    } else if (timer != nullptr && name == "barChangeRate") {
        // Points under other names, the ordinary node ones among them, must still reach the base
        // loader below.
        timer->setBarChangeRate(point);
    } else {
        NodeLoader::onHandlePropTypePoint(node, parent, name, point, reader);
    }
}

void ProgressTimerLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name,
                                                float value, engine::LayoutReader* reader) {
    engine::ProgressTimer* timer = asTimer(node);
    if (timer != nullptr && name == "percentage") {
        timer->setPercentage(value);
    } else {
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
}

void ProgressTimerLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node*, const std::string& name,
                                                      engine::SpriteFrame* frame, engine::LayoutReader*) {
    engine::ProgressTimer* timer = asTimer(node);
    if (timer != nullptr && name == "progressFrame") {
        // A null frame leaves the timer's current sprite in place and is not logged, since the
        // name itself was recognised.
        if (frame != nullptr) timer->setSprite(engine::Sprite::createWithSpriteFrame(frame));
    } else {
        logUnexpectedProperty(node, name, engine::LayoutPropertyType::SpriteFrame);
    }
}

void ProgressTimerLoader::onHandlePropTypeByte(engine::Node* node, engine::Node*, const std::string& name,
                                               uint8_t value, engine::LayoutReader*) {
    if (name == "opacity") {
        // Set on the node itself without a cast, because opacity is not specific to timers.
        node->setOpacity(value);
    } else {
        logUnexpectedProperty(node, name, engine::LayoutPropertyType::Byte);
    }
}
