#pragma once
// The sealed chest (kind 25): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy25 : public GameCandy {
public:
    GameCandy25();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    bool hasSeal() const { return false; }
};
