#pragma once
// The doughnut collectible (kind 7): falls and can be swapped but never matches; one hit clears it
// and counts it for its goal, whose flight carries it to the counter. It idles on a random
// sequence of its view's three timelines and shows its death layout where it dies.
#include <string>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/PieceDeathLayout.h"

class QCoreLayer;

class GameCandyDoughnut : public GameCandy {
public:
    GameCandyDoughnut();

    // Registers the piece with its controller unless it is uncounted.
    void candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                   bool uncounted) override;
    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;
    void onExit() override;

    // Written by the controller: true while the doughnut is not on its books.
    void setCtlDel(bool taken) { ctlDel_ = taken; }
    bool isCtlDel() const { return ctlDel_; }
    std::string getSkinName() const { return skinName_; }

private:
    void playRandomIdle();

    QCoreLayer* idle_ = nullptr;
    PieceDeathLayout death_{"Candy_Die_7.ccbi"};
    bool ctlDel_ = true;
    std::string skinName_;
};
