#pragma once
// The doughnut collectible (kind 7): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandyDoughnut : public GameCandy {
public:
    GameCandyDoughnut();

    // Registers the piece with its controller unless it is uncounted.
    void candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                   bool uncounted) override;
    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
