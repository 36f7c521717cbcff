/*
 * Loads the inner and outer pictures, keeps them retained for its own lifetime, and cuts sprites
 * from them by piece index. Indices 0 to 8 take the inner texture and 9 to 17 the outer one.
 */
#include "Match3-Class/Outline/Game9PalacesFactory.h"

#include "Match3-Class/Outline/GamePalace.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"

namespace {

engine::Texture2D* loadAliased(const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) return nullptr;
    texture->setAliasTexParameters();
    // The factory holds its own reference, so the texture outlives its removal from the cache; the
    // destructor gives it back.
    texture->retain();
    return texture;
}

}  // namespace

Game9PalacesFactory* Game9PalacesFactory::create(const std::string& innerFile, const std::string& outerFile) {
    auto* factory = new Game9PalacesFactory();
    factory->load(innerFile, outerFile);
    return factory;
}

Game9PalacesFactory::~Game9PalacesFactory() {
    if (inner_ != nullptr) inner_->release();
    if (outer_ != nullptr) outer_->release();
}

// Runs once per factory, from create; a second run would overwrite retained pointers without
// releasing them.
void Game9PalacesFactory::load(const std::string& innerFile, const std::string& outerFile) {
    inner_ = loadAliased(innerFile);
    outer_ = loadAliased(outerFile);
    if (inner_ != nullptr) {
        innerPixels_ = engine::Size(static_cast<float>(inner_->getPixelsWide()), static_cast<float>(inner_->getPixelsHigh()));
    }
    const float w = innerPixels_.width / 3;
    const float h = innerPixels_.height / 3;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Row i, column j. With a 90 x 90 picture, index 5 is row 1, column 2: the rect at
            // (60, 30), 30 x 30. Index 14 gets the same rect, so getRect needs no conversion for
            // outer pieces.
            const engine::Rect rect(j * w, i * h, w, h);
            rects_[static_cast<size_t>(i * 3 + j)] = rect;
            rects_[static_cast<size_t>(9 + i * 3 + j)] = rect;
        }
    }
}

GamePalace* Game9PalacesFactory::getPalaces(PALACES_POS index) {
    GamePalace* palace = GamePalace::createWithTexture(index > 8 ? outer_ : inner_, getRect(index));
    if (palace != nullptr) palace->setPalacePosition(index);
    return palace;
}
