#pragma once
// The layered coco blocker (kind 10): a fixed blocker of one to three layers that neither moves,
// falls nor matches. A hit on a blocker with layers left replaces it in its cell by a new blocker
// with one layer fewer; the last hit empties the cell.
#include "Match3-Class/Candy/CandyDeathLayer.h"
#include "Match3-Class/Candy/GameCandy.h"

class QCoreLayer;

class GameCandyCoco : public GameCandy {
public:
    GameCandyCoco();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;

private:
    QCoreLayer* body_ = nullptr;
    CandyDeathLayer death_{"Candy_Die_10.ccbi"};
};
