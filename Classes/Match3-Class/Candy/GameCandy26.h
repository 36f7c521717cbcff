#pragma once
// The movable one-hit blocker (kind 26): no colour, it can be swapped and falls like a candy but
// never matches; one hit clears it.
#include "Match3-Class/Candy/CandyDeathLayer.h"
#include "Match3-Class/Candy/GameCandy.h"

class QCoreLayer;

class GameCandy26 : public GameCandy {
public:
    GameCandy26();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;

private:
    QCoreLayer* body_ = nullptr;
    CandyDeathLayer death_{"Candy_Die_26.ccbi"};
};
