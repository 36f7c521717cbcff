#pragma once
// The fire (kind 29): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandyFire : public GameCandy {
public:
    GameCandyFire();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
