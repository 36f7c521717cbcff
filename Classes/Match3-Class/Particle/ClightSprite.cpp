/*
 * Loads a light sprite from a picture and returns it autoreleased, or deletes it and returns null
 * when loading fails.
 */
#include "Match3-Class/Particle/ClightSprite.h"

#include <new>

ClightSprite* ClightSprite::create(const std::string& picture) {
    auto* sprite = new (std::nothrow) ClightSprite();
    if (sprite != nullptr && sprite->initWithFile(picture)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

ClightSprite::~ClightSprite() = default;
