#pragma once
// One cell of a curtain hanging down a column from its top cell. Covered cells are locked and
// their pieces hidden; every hit on any cell of the curtain rolls it up by one cell from below,
// and once only the top is left the next hit takes the curtain away.
#include "Match3-Class/Tile/TileObj.h"

class QCoreSpine;

class TileObjCurtain : public TileObj {
public:
    TileObjCurtain() = default;

    // data is tile-word bit 25: 1 for the top of a curtain.
    void objInit(const engine::Vec2& logicPos, int data) override;
    // A curtain cell never joins a match.
    bool canMergeBase() override { return false; }
    bool playTouchAni() override { return true; }
    // The curtain does not fade in with the board.
    void playInAni(float) override {}
    bool beat() override;

    // Uncovers this cell (for the top: one step of the picture).
    void realBeat();
    // The top's picture for a curtain of that many cells.
    void initLenUI(int length);

    bool isTop() const { return top_; }
    int getGroupNum() const { return groupNum_; }
    void setGroupNum(int group) { groupNum_ = group; }
    int getCurtainLen() const { return curtainLen_; }

private:
    void restCell();

    QCoreSpine* spine_ = nullptr;  // top cells only; child of the object
    int groupNum_ = -1;
    bool top_ = false;
    int curtainLen_ = 0;
};
