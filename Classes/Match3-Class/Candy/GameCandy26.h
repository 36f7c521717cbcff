#pragma once
// The movable one-hit blocker (kind 26): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy26 : public GameCandy {
public:
    GameCandy26();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
