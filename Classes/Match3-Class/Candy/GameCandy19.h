#pragma once
// A linked chain piece (kind 19): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy19 : public GameCandy {
public:
    GameCandy19();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    int32_t getSkinNum() const { return 0; }
};
