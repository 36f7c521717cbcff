/*
 * Two counters move in opposite directions with each new piece; only a restoring removal raises
 * the allowance again.
 */
#include "Match3-Class/Controller/CtlCandy17.h"

#include <algorithm>

#include "Match3-Class/Controller/LevelGoals.h"

namespace {
constexpr WIN_CANDY kIceGoal = static_cast<WIN_CANDY>(21);
}  // namespace

CtlCandy17* CtlCandy17::getInstance() {
    static CtlCandy17 instance;
    return &instance;
}

void CtlCandy17::init() {
    onBoard_ = 0;
    allowance_ = firstGoalCount(kIceGoal);
}

// The allowance may fall below 0: a goal of 2 with three pieces gives -1, and one restored piece
// brings it to 0, still too low to create another.
void CtlCandy17::addCandy() {
    ++onBoard_;
    --allowance_;
}

void CtlCandy17::deleteCandy(bool restore) {
    onBoard_ = std::max(0, onBoard_ - 1);
    if (restore) ++allowance_;
}
