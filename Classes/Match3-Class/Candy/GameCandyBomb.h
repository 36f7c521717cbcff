#pragma once
// The bomb special (kind 5). Hit, it blasts the cells around it (effect type 4) and leaves the scene
// 5/12 s later; its blast, not its death, hits its neighbours. Spent in a combination it makes no blast.
#include <string>

#include "Match3-Class/Candy/GameCandySpecial.h"

class GameCandyBomb : public GameCandySpecial {
public:
    GameCandyBomb();

    int32_t getMyBeatScore() override;
    void beatSelf() override;

protected:
    std::string layoutFile() const override;
    const char* mergeTimerKey() const override { return "candy_bomb_update"; }
};
