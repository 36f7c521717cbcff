#pragma once
// Effect type 4: the blast of a cleared bomb. It hits the diamond of cells at most two steps away
// in two rings one frame apart, lays a plate on every tiled cell of the diamond, nudges the pieces
// just outside it outwards, shakes the board and sends a shock wave through the board picture.
// A bomb on its own blasts at the end of its timeline "in"; one carried by an X flyer at once.
// The factory puts it on the board's piece layer.
#include "Match3-Class/Efx/EfxCandyDie.h"

class QCoreLayer;

class EfxCandyBomb : public EfxCandyDie {
public:
    void start(const engine::Vec2& cell, CANDY_COLOR color) override;

    // Builds the blast layer and arms the blast.
    void addEfx(const engine::Vec2& cell, CANDY_COLOR color);
    void playPlateEfx();
    // Hits the next ring; after ring 2 the hitting is done.
    void step();

    int getRingCounter() const { return ringCounter_; }

    // The glow a blast lays on a tiled cell it reaches, on the level scene's lower effect layer.
    static void layPlate(const engine::Vec2& cell, int color);
    // The blast's shock wave through the board picture, from a point in world space.
    static void sendShockWave(const engine::Vec2& worldCentre);

private:
    void blast();
    void addShockWave();
    void startRings();

    QCoreLayer* blast_ = nullptr;
    int ringCounter_ = 1;
};
