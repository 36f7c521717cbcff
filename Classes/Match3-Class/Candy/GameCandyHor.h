#pragma once
// The horizontal stripe special (kind 2): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandyHor : public GameCandy {
public:
    GameCandyHor();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
