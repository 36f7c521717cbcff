/*
 * Loads an inner and an outer picture, works out the rectangles of their pieces once, and makes a
 * new sprite for each request. If either picture is missing, both textures stay null and
 * getPalaces still returns a piece, only without a texture.
 */
#include "Match3-Class/Outline/Torvell/Game9PalacesFactory.h"

#include "Match3-Class/Outline/Torvell/GamePalace.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"

namespace PALACE_TORVELL {

Game9PalacesFactory::Game9PalacesFactory(const std::string& innerFile, const std::string& outerFile) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* inner = cache->addImage(innerFile);
    engine::Texture2D* outer = cache->addImage(outerFile);
    if (inner == nullptr || outer == nullptr) return;
    inner_ = inner;
    outer_ = outer;
    for (engine::Texture2D* texture : {inner_, outer_}) {
        texture->setAliasTexParameters();
        // Keeps the textures alive for as long as the factory; the destructor gives back the same
        // two references.
        texture->retain();
    }
    size_ = inner_->getContentSize();
    const float w = size_.width / 3;
    const float h = size_.height / 3;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // For a 90 x 90 inner texture, kind 5 is row 1, column 2, so its rectangle starts at
            // (60, 30) and is 30 x 30; kind 14 has the same one.
            const engine::Rect rect(j * w, i * h, w, h);
            rects_[static_cast<size_t>(3 * i + j)] = rect;
            rects_[static_cast<size_t>(9 + 3 * i + j)] = rect;
        }
    }
}

Game9PalacesFactory::~Game9PalacesFactory() {
    if (inner_ != nullptr) inner_->release();
    if (outer_ != nullptr) outer_->release();
}

GamePalace* Game9PalacesFactory::getPalaces(PALACES_POS kind) {
    GamePalace* palace = GamePalace::create();
    if (palace == nullptr) return nullptr;
    palace->initPalace(kind > 8 ? outer_ : inner_, getRect(kind));
    return palace;
}

}  // namespace PALACE_TORVELL
