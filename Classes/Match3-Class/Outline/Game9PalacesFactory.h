#pragma once
// The source of an outline's pieces: an inner and an outer texture, both cut into a 3 x 3 grid
// by the inner texture's pixel size (the two pictures have equal sizes).
#include <array>
#include <string>

#include "Match3-Class/Outline/PalacesPos.h"
#include "engine/base/Geometry.h"

class GamePalace;

namespace engine {
class Texture2D;
}

class Game9PalacesFactory {
public:
    // Loads both pictures through the texture cache. A picture that cannot be had leaves its
    // texture empty: its pieces then cannot be made.
    static Game9PalacesFactory* create(const std::string& innerFile, const std::string& outerFile);
    static void release(Game9PalacesFactory* factory) { delete factory; }

    virtual ~Game9PalacesFactory();
    Game9PalacesFactory(const Game9PalacesFactory&) = delete;
    Game9PalacesFactory& operator=(const Game9PalacesFactory&) = delete;

    // A new autoreleased piece of that index, null when its texture is missing.
    virtual GamePalace* getPalaces(PALACES_POS index);

    // False when neither picture could be had.
    bool canMakePieces() const { return inner_ != nullptr || outer_ != nullptr; }
    const engine::Rect& getRect(int index) const { return rects_[static_cast<size_t>(index)]; }
    engine::Texture2D* getInnerTexture() const { return inner_; }
    engine::Texture2D* getOuterTexture() const { return outer_; }

private:
    Game9PalacesFactory() = default;
    void load(const std::string& innerFile, const std::string& outerFile);

    engine::Texture2D* inner_ = nullptr;  // retained
    engine::Texture2D* outer_ = nullptr;  // retained
    engine::Size innerPixels_;
    std::array<engine::Rect, 18> rects_{};
};
