/*
 * Makes autoreleased outline sprites, each with an id of its own from a plain shared counter, and
 * points them at one rectangle of a texture.
 */
#include "Match3-Class/Outline/Torvell/GamePalace.h"

#include <new>

namespace PALACE_TORVELL {

int64_t GamePalace::nextId_ = 1;

GamePalace::GamePalace() : id_(nextId_++) {}

GamePalace* GamePalace::create() {
    auto* palace = new (std::nothrow) GamePalace();
    if (palace == nullptr || !palace->engine::Sprite::init()) {
        delete palace;
        return nullptr;
    }
    palace->autorelease();
    return palace;
}

bool GamePalace::initPalace(engine::Texture2D* texture, const engine::Rect& rect) {
    // The rectangle is set even without a texture, although the result is false.
    if (texture == nullptr) {
        setTextureRect(rect);
        return false;
    }
    return initWithTexture(texture, rect);
}

}  // namespace PALACE_TORVELL
