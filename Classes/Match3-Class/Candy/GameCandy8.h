#pragma once
// The honey-spreading piece (kind 8): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy8 : public GameCandy {
public:
    GameCandy8();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
