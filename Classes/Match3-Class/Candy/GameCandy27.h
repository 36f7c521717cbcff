#pragma once
// The puzzle carrier (kind 27): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy27 : public GameCandy {
public:
    GameCandy27();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
