/*
 * Builds stretchable sprites and keeps a size chosen by the caller when the picture changes. Every
 * create variant goes through createWith, which differs only in the init step it is given. Two
 * flags work together afterwards: settingTextureRect_ marks size changes that come from a new
 * picture, and preferredSizeSet_ remembers that a size came from elsewhere.
 */
#include "engine/scene/Scale9Sprite.h"

#include <new>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

template <class Init>
Scale9Sprite* createWith(const Rect& capInsets, Init init) {
    auto* sprite = new (std::nothrow) Scale9Sprite();
    // The insets are applied only after init succeeds; on failure the sprite is deleted, which
    // does nothing if the allocation itself gave null.
    if (sprite != nullptr && init(sprite)) {
        sprite->setCapInsets(capInsets);
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() {
    return createWith(Rect::ZERO, [](Scale9Sprite* s) { return s->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return createWith(Rect::ZERO, [&](Scale9Sprite* s) { return s->initWithFile(file); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return createWith(capInsets, [&](Scale9Sprite* s) { return s->initWithFile(file, rect); });
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return createWith(capInsets, [&](Scale9Sprite* s) { return s->initWithFile(file); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createWith(capInsets, [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWith(capInsets, [&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name); });
}

void Scale9Sprite::setContentSize(const Size& size) {
    if (!settingTextureRect_) preferredSizeSet_ = true;
    Sprite::setContentSize(size);
}

void Scale9Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    originalSize_ = untrimmedSize;
    settingTextureRect_ = true;
    // With a preferred size of 100x40, a new 60x60 picture makes the original size 60x60 but
    // leaves the content at 100x40. Without one, the content becomes 60x60. The preferred flag is
    // never cleared once set.
    Sprite::setTextureRect(rect, rotated, preferredSizeSet_ ? getContentSize() : untrimmedSize);
    settingTextureRect_ = false;
}

}  // namespace engine
