#pragma once
// The pearl in an opening shell (kind 16): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy16 : public GameCandy {
public:
    GameCandy16();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
