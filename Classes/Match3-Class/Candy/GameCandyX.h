#pragma once
// The X special (kind 4): built like the stripes. Hit, it leaves the scene at once and hands its
// cell to the X flyer (effect type 3), which gives the cell back; spent in a combination it makes
// no flyer.
#include <string>

#include "Match3-Class/Candy/GameCandySpecial.h"

class GameCandyX : public GameCandySpecial {
public:
    GameCandyX();

    int32_t getMyBeatScore() override;
    void beatSelf() override;

protected:
    std::string layoutFile() const override;
    const char* mergeTimerKey() const override { return "candy_x_update"; }
};
