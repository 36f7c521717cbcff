#pragma once
// The rainbow special; it has no colour (kind 6): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandyRainbow : public GameCandy {
public:
    GameCandyRainbow();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    bool canBeatByX() override;
};
