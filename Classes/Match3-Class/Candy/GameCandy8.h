#pragma once
// The honey-spreading piece (kind 8): a layered obstacle that falls and can be swapped but never
// matches. Each hit takes a layer; when the last goes the piece empties its cell, covers the
// cell's tile with honey and, invisible, spreads honey outward along its row and column one cell
// further every 1/12 s, until every direction has passed the map's edge.
#include "Match3-Class/Candy/CandyDeathLayer.h"
#include "Match3-Class/Candy/GameCandy.h"

class QCoreLayer;

class GameCandy8 : public GameCandy {
public:
    GameCandy8();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;

    // One spread step, one cell further in each direction.
    void step();
    int getSpreadRadius() const { return radius_; }

private:
    QCoreLayer* body_ = nullptr;
    CandyDeathLayer death_{"Candy_Die_8.ccbi"};
    int radius_ = 1;
};
