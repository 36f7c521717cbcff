#pragma once
// The puzzle carrier (kind 27): carries one piece of a picture puzzle. No colour; it falls and can
// be swapped but never matches. One hit clears it and delivers its piece to the puzzle tiles
// (CtlTileObjPuzzle::beatPuzzle). Its controller counts it while it is on the board; a carrier that
// leaves the scene without being hit gives its piece back.
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/PieceDeathLayout.h"

class QCoreLayer;

class GameCandy27 : public GameCandy {
public:
    static constexpr float kShrinkSeconds = 1.0f / 6.0f;

    GameCandy27();

    // Caps the data word at 3, builds the view and, unless uncounted, counts the carrier in.
    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;
    void onExit() override;

    // Written by the controller: true while the carrier is not counted.
    void setCtlDel(bool off) { ctlDel_ = off; }
    bool isCtlDel() const { return ctlDel_; }

private:
    QCoreLayer* body_ = nullptr;
    PieceDeathLayout death_{"Candy_Die_27.ccbi"};
    bool ctlDel_ = true;
};
