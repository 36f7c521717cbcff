#pragma once
// The ice block (kind 28): one or two layers of ice that may hold a frozen piece. The frozen
// piece is a picture built by the factory like any piece of its kind, shown inside the ice and
// taking no part in the game. A hit on two layers cracks the ice; the hit on the last breaks it
// and a new piece of the frozen kind, colour and data takes the cell (an empty block leaves the
// cell empty).
#include "Match3-Class/Candy/CandyDeathLayer.h"
#include "Match3-Class/Candy/GameCandy.h"

class QCoreLayer;

class GameCandy28 : public GameCandy {
public:
    GameCandy28();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;

    // Stores the frozen piece and builds its picture; a kind of 0 leaves the block empty.
    void initIceCandy(const s_candy_mes& message);
    // The frozen piece's picture; null for an empty block.
    GameCandy* getIceCandy() const { return iceCandy_; }
    // The frozen piece as stored, with the colour its picture drew.
    const s_candy_mes& getIceCandyMes() const { return iceMes_; }

private:
    void breakIce();

    QCoreLayer* ice_ = nullptr;
    CandyDeathLayer death_{"Candy_Die_28.ccbi"};
    s_candy_mes iceMes_{-1, -1, 0, 0, 0};
    Recorded<GameCandy*> iceCandy_{recordStamp_, nullptr};
};
