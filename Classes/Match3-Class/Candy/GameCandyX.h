#pragma once
// The X special (kind 4): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandyX : public GameCandy {
public:
    GameCandyX();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
