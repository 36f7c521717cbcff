#pragma once
// A turkey block (kind 20): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy20 : public GameCandy {
public:
    GameCandy20();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    bool getTurkey() const { return false; }
};
