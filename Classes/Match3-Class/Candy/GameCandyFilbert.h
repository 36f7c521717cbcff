#pragma once
// The penguin (kind 11): its capability flags and score. Its view and its own rules come later; a
// hit leaves it in place.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandyFilbert : public GameCandy {
public:
    GameCandyFilbert();

    // Registers the piece with its controller unless it is uncounted.
    void candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                   bool uncounted) override;
    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    bool canBeatByX() override;
    // Collects the penguin standing on an exit cell.
    void collect();
};
