#pragma once
// The layered coco blocker (kind 10): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandyCoco : public GameCandy {
public:
    GameCandyCoco();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
