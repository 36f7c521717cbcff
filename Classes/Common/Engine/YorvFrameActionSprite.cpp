/*
 * Composes the frame name from the stored prefix and index at each refresh, so a new prefix takes
 * effect at the next index change or explicit update.
 */
#include "Common/Engine/YorvFrameActionSprite.h"

#include <cstdio>
#include <new>

#include "engine/assets/SpriteFrameCache.h"

YorvFrameActionSprite* YorvFrameActionSprite::create() {
    auto* sprite = new (std::nothrow) YorvFrameActionSprite();
    if (sprite != nullptr && sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

void YorvFrameActionSprite::setFrameIndex(int32_t index) {
    index_ = index;
    updateFramePrefixAndIndex();
}

void YorvFrameActionSprite::updateFramePrefixAndIndex() {
    char suffix[24];
    // The longest suffix, "-2147483648.png", takes 16 bytes with its terminator, so it fits.
    std::snprintf(suffix, sizeof suffix, "%d.png", index_);
    const std::string name = prefix_ + suffix;
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr) setSpriteFrame(name);
}
