#pragma once
// The bomb special (kind 5): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandyBomb : public GameCandy {
public:
    GameCandyBomb();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
