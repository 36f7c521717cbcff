#pragma once
// The horse-feed candy (kind 24): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy24 : public GameCandy {
public:
    GameCandy24();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
