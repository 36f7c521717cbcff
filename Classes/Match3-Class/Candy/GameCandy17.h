#pragma once
// The ice cube (kind 17): one to three layers of ice, swapped and falling like a candy, never
// matching. Each hit breaks a layer; the hit on the last layer collects the cube for the goal it
// shares with the framed boxes (goal kind 21). Data word: the layers left, at most 3; a cube
// given 0 layers is collected by its first hit.
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/PieceDeathLayout.h"

class QCoreLayer;

class GameCandy17 : public GameCandy {
public:
    static constexpr int32_t kMaxLayers = 3;

    GameCandy17();

    // Caps the layers, builds the cube and, unless uncounted, registers it.
    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;
    void onExit() override;

    void setCtlDel(bool released) { ctlDel_ = released; }
    bool isCtlDel() const { return ctlDel_; }

private:
    QCoreLayer* cube_ = nullptr;
    PieceDeathLayout break_{"Candy_Die_17.ccbi"};
    bool ctlDel_ = true;
};
