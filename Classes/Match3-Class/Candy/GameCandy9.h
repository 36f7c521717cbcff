#pragma once
// The penguin box (kind 9): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy9 : public GameCandy {
public:
    GameCandy9();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    bool isOpen() const { return false; }
    bool hasPenguin() const { return false; }
};
