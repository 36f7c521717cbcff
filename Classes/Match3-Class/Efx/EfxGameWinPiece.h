#pragma once
// A snow piece of the win decoration: it falls across the whole screen and, once below or left of
// it, comes back at the top edge with a new size.
#include "Match3-Class/Efx/EfxSnowPiece.h"

class EfxGameWinPiece : public EfxSnowPiece {
public:
    static EfxGameWinPiece* create();
    ~EfxGameWinPiece() override;

    void updateDrop(float dt);
    void savePosition() { saved_ = getPosition(); }
    const engine::Vec2& getSavedPosition() const { return saved_; }
    void start() { showSnow(); }

protected:
    EfxGameWinPiece() = default;

private:
    engine::Vec2 saved_{0, 0};
    float xSpeed_ = 0;
    float ySpeed_ = 0;
};

// A slowly drifting snow piece on a tall map; its owner moves it every frame.
class EfxMapPiece : public EfxSnowPiece {
public:
    static EfxMapPiece* create();

    void updatePos(float dt);
    void setIsFirstCircle(bool first) { firstCircle_ = first; }

protected:
    EfxMapPiece() = default;

private:
    float xSpeed_ = 0;
    float ySpeed_ = 0;
    bool firstCircle_ = false;
};
