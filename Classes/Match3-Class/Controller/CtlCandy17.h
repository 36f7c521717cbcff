#pragma once
// The pieces of goal kind 21 on the board, ice cubes (kind 17) and the items of framed boxes
// (kind 18), and how many more ice cubes the spawner may still create. The allowance starts at the
// level's goal count for goal kind 21 and falls with every registered piece; a piece that leaves
// the board uncollected gives it back. Counts only. Engine thread only.
#include <cstdint>

class CtlCandy17 {
public:
    static CtlCandy17* getInstance();

    // Level start: nothing on the board, the allowance from the goal list.
    void init();
    void exit() {}
    // A new cube or box item: on the board, and one fewer the spawner may create.
    void addCandy();
    // Takes a piece off the board count (never below 0); with restore, the allowance grows back.
    void deleteCandy(bool restore);
    bool canCreateCandy() const { return allowance_ > 0; }
    int32_t getOnBoardCount() const { return onBoard_; }
    int32_t getAllowance() const { return allowance_; }

private:
    CtlCandy17() = default;

    int32_t onBoard_ = 0;
    int32_t allowance_ = 0;
};
