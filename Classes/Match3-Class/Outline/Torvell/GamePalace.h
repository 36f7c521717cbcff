#pragma once
// One piece of a render-texture outline: a sprite of a texture's cell. Ids come from a counter
// shared by the pieces of this builder family, starting at 1.
#include <cstdint>

#include "Match3-Class/Outline/Torvell/PalacesPos.h"
#include "engine/scene/Sprite.h"

namespace PALACE_TORVELL {

class GamePalace : public engine::Sprite {
public:
    // Autoreleased.
    static GamePalace* create();

    virtual void setPalacePosition(PALACES_POS pos) { palacePosition_ = pos; }
    // The sprite shows that rectangle of the texture; without a texture it shows nothing.
    bool initPalace(engine::Texture2D* texture, const engine::Rect& rect);
    int64_t id() const { return id_; }
    PALACES_POS getPalacePosition() const { return palacePosition_; }

private:
    GamePalace();

    static int64_t nextId_;
    int64_t id_;
    PALACES_POS palacePosition_ = PALACES_IN_TOP_LEFT;
};

}  // namespace PALACE_TORVELL
