#pragma once
// The level's ice cubes (kind 17) and framed-box items: how many are on the board, and how many more the spawner may still
// create. The allowance starts at the level's goal count for goal kind 21 and falls with every
// registered piece, so the spawner stops once the pieces made in the level reach the goal.
// Holds plain pointers to pieces the scene graph owns. Engine thread only.
#include <cstdint>
#include <vector>

class GameCandy17;

class CtlCandy17 {
public:
    static CtlCandy17* getInstance();

    // Level start: nothing on the board, the allowance from the goal list.
    void init();
    void exit() {}
    void addCandy(GameCandy17* candy);
    // Takes a piece off the board count (never below 0); with restore, the allowance grows back.
    void deleteCandy(GameCandy17* candy, bool restore);
    bool canCreateCandy() const { return allowance_ > 0; }
    int32_t getOnBoardCount() const { return onBoard_; }
    int32_t getAllowance() const { return allowance_; }

private:
    CtlCandy17() = default;

    std::vector<GameCandy17*> candies_;
    int32_t onBoard_ = 0;
    int32_t allowance_ = 0;
};
