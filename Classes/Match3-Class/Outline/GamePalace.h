#pragma once
// One piece of a board outline: a sprite of a texture's cell, centred on a grid vertex. Every
// piece has a unique id from a counter that starts at 1 and is never reset.
#include <cstdint>

#include "Match3-Class/Outline/PalacesPos.h"
#include "engine/scene/Sprite.h"

class GamePalace : public engine::Sprite {
public:
    // Autoreleased, with nearest-neighbour sampling; null when the sprite cannot be made.
    static GamePalace* createWithTexture(engine::Texture2D* texture, const engine::Rect& rect);

    ~GamePalace() override;

    int64_t id() const { return id_; }
    void setPalacePosition(PALACES_POS pos) { palacePosition_ = pos; }
    PALACES_POS getPalacePosition() const { return palacePosition_; }

    // Flash mode: the piece draws with the "light" program and feeds it the shared fraction.
    void startFlashLight();
    static void setFlashFract(float fraction) { flashFract_ = fraction; }
    static float getFlashFract() { return flashFract_; }

private:
    GamePalace();

    static int64_t nextId_;
    static float flashFract_;
    int64_t id_;
    PALACES_POS palacePosition_ = PALACES_IN_TOP_LEFT;
    bool flashing_ = false;  // its update feeds the light program; only then is there one to cancel
};
