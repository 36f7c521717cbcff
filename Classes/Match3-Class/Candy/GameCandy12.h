#pragma once
// One cell of the two-by-two bottle box (kind 12): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy12 : public GameCandy {
public:
    GameCandy12();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    // Corner of the block: 1 bottom left, 2 top left, 3 top right, 4 bottom right.
    int32_t getSquareDir() const { return data_ & 0x7; }
};
