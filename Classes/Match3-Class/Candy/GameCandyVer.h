#pragma once
// The vertical stripe special (kind 3). Hit, it clears its column through the column sweep (effect
// type 2) and leaves the scene 1/3 s later; spent in a combination it makes no sweep.
#include <string>

#include "Match3-Class/Candy/GameCandySpecial.h"

class GameCandyVer : public GameCandySpecial {
public:
    GameCandyVer();

    int32_t getMyBeatScore() override;
    void beatSelf() override;

protected:
    std::string layoutFile() const override;
    const char* mergeTimerKey() const override { return "candy_ver_update"; }
};
