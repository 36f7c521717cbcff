#pragma once
// Match detection and special-candy merging over the cells the board queues, and the swaps of two
// specials into a combination. Engine thread only.
#include <vector>

#include "engine/base/Geometry.h"

class CtlGrid;

class CtlCandyMerge {
public:
    static CtlCandyMerge* getInstance();

    // One pass over the queued cells.
    void startCheckMerge(const std::vector<CtlGrid*>& cells);
    // True while a cascade resolves, false while the player's own match does.
    bool isAutoMerge() const { return autoMerge_; }
    void resetAutoMerge() { autoMerge_ = false; }
    // A swap of two specials: true when they form a combination and it has started.
    bool processSpeMerge(const engine::Vec2& from, const engine::Vec2& to);
    bool canMerge(const engine::Vec2& cell);

private:
    CtlCandyMerge() = default;

    bool autoMerge_ = false;
};
