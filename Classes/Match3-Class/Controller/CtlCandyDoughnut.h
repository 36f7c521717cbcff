#pragma once
// The level's doughnuts (kind 7): how many are on the board, and how many more the spawner may still
// create. The allowance starts at the level's goal count for goal kind 13 and falls with every
// registered piece, so the spawner stops once the pieces made in the level reach the goal.
// It keeps counts only, no pointers to the pieces. Engine thread only.
#include <cstdint>

class GameCandyDoughnut;

class CtlCandyDoughnut {
public:
    static CtlCandyDoughnut* getInstance();

    // Level start: nothing on the board, the allowance from the goal list.
    void init();
    void exit() {}
    // A new doughnut: on the board, and one fewer the spawner may create.
    void addCandy(GameCandyDoughnut* candy);
    // Takes a piece off the board count (never below 0); with restore, the allowance grows back.
    void deleteCandy(GameCandyDoughnut* candy, bool restore);
    bool canCreateCandy() const { return allowance_ > 0; }
    int32_t getOnBoardCount() const { return onBoard_; }
    int32_t getAllowance() const { return allowance_; }

private:
    CtlCandyDoughnut() = default;

    int32_t onBoard_ = 0;
    int32_t allowance_ = 0;
};
