#pragma once
// The level's pearls (kind 16): how many are on the board, how many more the spawner may still
// create, and the shells that turn after every move. The allowance starts at the level's goal
// count for goal kind 18; every registered pearl uses one, and a pearl that leaves the board
// uncollected gives it back. Only shells are listed (plain pointers to pieces the scene graph
// owns; a pearl takes itself off the list when it is collected or leaves). Engine thread only.
#include <cstdint>
#include <vector>

class GameCandy16;

class CtlCandy16 {
public:
    static CtlCandy16* getInstance();

    // Level start: nothing on the board, the allowance from the goal list.
    void init();
    void exit() {}
    void addCandy(GameCandy16* candy);
    // Takes a pearl off the board count (never below 0) and the list; with restore, the allowance
    // grows back.
    void deleteCandy(GameCandy16* candy, bool restore);
    bool canCreateCandy() const { return allowance_ > 0; }
    // The per-move hook, run on the first settled frame after a counted move: every shell turns.
    void candy16Run();

    int32_t getOnBoardCount() const { return onBoard_; }
    int32_t getAllowance() const { return allowance_; }
    const std::vector<GameCandy16*>& getShells() const { return shells_; }

private:
    CtlCandy16() = default;

    std::vector<GameCandy16*> shells_;
    int32_t onBoard_ = 0;
    int32_t allowance_ = 0;
};
