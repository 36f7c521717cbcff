#pragma once
// The penguins (kind 11) of a level: how many are on the board, how many the goal still wants,
// and the moves since the last one appeared. A spawn cell marked for penguins asks it at every
// spawn whether a penguin comes now. Engine thread only.
#include <cstdint>

class GameCandyFilbert;

class CtlCandyFilbert {
public:
    static CtlCandyFilbert* getInstance();

    // Level start: bounds and interval from the level's penguin numbers, the goal count of
    // goal kind 8 still to create.
    void init();
    void exit() {}
    // A new penguin: one more on the board, one fewer to create.
    void createFilbert(GameCandyFilbert* candy);
    // A penguin left through an exit cell.
    void collectFilbert();
    // A created penguin left the game uncollected: the goal may have it created again.
    void giveBackFilbert() { ++remaining_; }
    // The per-move hook: counts a move towards the next penguin while the board has room.
    void addFilbertStep();
    // Whether the spawn cell creates a penguin now; answering true restarts the move count.
    bool checkNeedCreateFilbert();

    int32_t getOnBoardCount() const { return onBoard_; }
    int32_t getRemaining() const { return remaining_; }
    int32_t getStepCount() const { return stepCount_; }

private:
    CtlCandyFilbert() = default;

    int32_t lowerBound_ = 0;
    int32_t upperBound_ = 0;
    int32_t onBoard_ = 0;
    int32_t remaining_ = 0;
    int32_t stepCount_ = 0;
    int32_t stepInterval_ = 0;
};
