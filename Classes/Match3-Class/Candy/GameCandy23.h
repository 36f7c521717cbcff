#pragma once
// The horse on the horse road, or its rainbow finish (kind 23): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy23 : public GameCandy {
public:
    GameCandy23();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
};
