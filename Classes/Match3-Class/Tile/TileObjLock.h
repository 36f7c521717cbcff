#pragma once
// A lock over a cell: it shields the cell's piece and breaks on the first hit, after which the
// cell is given back (at rest with a piece, empty without one) when the break animation ends.
#include "Match3-Class/Tile/TileObj.h"

class QCoreSpine;

class TileObjLock : public TileObj {
public:
    TileObjLock() = default;

    void objInit(const engine::Vec2& logicPos, int data) override;
    bool beat() override;
    bool playTouchAni() override;
    // The touch animation now and once more a second later.
    bool playLockIdelAni() override;
    bool stopLockIdelAni() override;
    int getTileObjData() override { return 1; }

private:
    void playTouch();

    QCoreSpine* spine_ = nullptr;  // child of the lock
};
