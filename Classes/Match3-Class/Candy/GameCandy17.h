#pragma once
// The ice cube with layers (kind 17): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy17 : public GameCandy {
public:
    GameCandy17();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
