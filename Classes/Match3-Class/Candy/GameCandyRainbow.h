#pragma once
// The rainbow special (kind 6): colourless, never matched, never an X flyer's target. Only a swap
// with a piece it combines with sets it off, through the board's combination effect; every other
// hit scores it and hits its tile, and the rainbow stays.
#include <string>

#include "Match3-Class/Candy/GameCandySpecial.h"

class GameCandyRainbow : public GameCandySpecial {
public:
    GameCandyRainbow();

    int32_t getMyBeatScore() override;
    void beatSelf() override;
    bool canBeatByX() override;

protected:
    std::string layoutFile() const override { return "Candy_Init_6.ccbi"; }
    const char* mergeTimerKey() const override { return "candy_rainbow_update"; }
};
