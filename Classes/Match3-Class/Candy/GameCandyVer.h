#pragma once
// The vertical stripe special (kind 3): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandyVer : public GameCandy {
public:
    GameCandyVer();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
