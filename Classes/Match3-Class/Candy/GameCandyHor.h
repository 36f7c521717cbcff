#pragma once
// The horizontal stripe special (kind 2). Hit, it clears its row through the row sweep (effect type 1)
// and leaves the scene 1/3 s later; spent in a combination it makes no sweep.
#include <string>

#include "Match3-Class/Candy/GameCandySpecial.h"

class GameCandyHor : public GameCandySpecial {
public:
    GameCandyHor();

    int32_t getMyBeatScore() override;
    void beatSelf() override;

protected:
    std::string layoutFile() const override;
    const char* mergeTimerKey() const override { return "candy_hor_update"; }
};
