#pragma once
// A piece of a lolly group with an eating head (kind 15): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy15 : public GameCandy {
public:
    GameCandy15();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
