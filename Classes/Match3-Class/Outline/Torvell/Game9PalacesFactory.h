#pragma once
// The source of a render-texture outline's pieces: an inner and an outer texture from the
// texture cache, both cut into a 3 x 3 grid by the inner texture's content size in points.
#include <array>
#include <string>

#include "Match3-Class/Outline/Torvell/PalacesPos.h"
#include "engine/base/Geometry.h"

namespace engine {
class Texture2D;
}

namespace PALACE_TORVELL {

class GamePalace;

class Game9PalacesFactory {
public:
    // Both textures stay empty unless both pictures can be had.
    Game9PalacesFactory(const std::string& innerFile, const std::string& outerFile);
    virtual ~Game9PalacesFactory();
    Game9PalacesFactory(const Game9PalacesFactory&) = delete;
    Game9PalacesFactory& operator=(const Game9PalacesFactory&) = delete;

    // A new autoreleased piece of that kind's rectangle (of the outer texture above 8).
    virtual GamePalace* getPalaces(PALACES_POS kind);

    const engine::Rect& getRect(int kind) const { return rects_[static_cast<size_t>(kind)]; }
    engine::Texture2D* getInnerTexture() const { return inner_; }
    engine::Texture2D* getOuterTexture() const { return outer_; }

private:
    engine::Texture2D* inner_ = nullptr;  // retained
    engine::Texture2D* outer_ = nullptr;  // retained
    engine::Size size_;
    std::array<engine::Rect, 18> rects_{};
};

}  // namespace PALACE_TORVELL
