#pragma once
// One cell of a framed box (kind 18): fixed, never matching. A box is a region of such cells that
// one outline frames (CtlCandy18). A cell holds an item or is empty; a hit takes its item out for
// goal kind 21, and when no cell of the box holds an item the whole box breaks.
//
// Data word as the level gives it: bit 0 the group type (0 or 1), bit 1 the cell holds an item.
// initUI keeps only the item bit, so getData answers 1 for an item and 0 for an empty cell.
#include "Match3-Class/Candy/GameCandy.h"

class QCoreLayer;

class GameCandy18 : public GameCandy {
public:
    static constexpr float kBreakCheckDelay = 0.1f;

    GameCandy18() = default;

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    // The cell's "out" timeline, then the piece leaves.
    void removeSelf() override;
    void onExit() override;

    int32_t getGroupType() const { return groupType_; }
    void setGroupIndex(int32_t index) { groupIndex_ = index; }
    int32_t getGroupIndex() const { return groupIndex_; }

private:
    QCoreLayer* view_ = nullptr;
    Recorded<int32_t> groupType_{recordStamp_, 0};
    int32_t groupIndex_ = -1;
    bool ctlDel_ = true;
};
