#pragma once
// One cell of the bird nest (kind 30): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy30 : public GameCandy {
public:
    GameCandy30();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    // Whether a dying neighbour of that colour may hit this cell.
    bool canBeatColor(CANDY_COLOR color);
};
