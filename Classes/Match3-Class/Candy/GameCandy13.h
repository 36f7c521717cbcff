#pragma once
// One compartment of the ice box with frozen candies (kind 13): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy13 : public GameCandy {
public:
    GameCandy13();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
