/*
 * Keeps the pearl counts and the shell list in step as pearls are registered and taken off, and
 * passes the per-move turn on to the listed shells.
 */
#include "Match3-Class/Controller/CtlCandy16.h"

#include <algorithm>

#include "Match3-Class/Candy/GameCandy16.h"
#include "Match3-Class/Controller/LevelGoals.h"

namespace {
constexpr WIN_CANDY kPearlGoal = static_cast<WIN_CANDY>(18);
}  // namespace

CtlCandy16* CtlCandy16::getInstance() {
    static CtlCandy16 instance;
    return &instance;
}

void CtlCandy16::init() {
    shells_.clear();
    onBoard_ = 0;
    allowance_ = firstGoalCount(kPearlGoal);
}

// With a goal of 3, two registered pearls leave an allowance of 1. A null candy is still counted,
// but never listed.
void CtlCandy16::addCandy(GameCandy16* candy) {
    if (candy != nullptr) candy->setCtlDel(false);
    ++onBoard_;
    --allowance_;
    if (candy != nullptr && candy->hasBox()) shells_.push_back(candy);
}

void CtlCandy16::deleteCandy(GameCandy16* candy, bool restore) {
    if (candy != nullptr) candy->setCtlDel(true);
    onBoard_ = std::max(0, onBoard_ - 1);
    // Does nothing for a pearl that was not listed.
    shells_.erase(std::remove(shells_.begin(), shells_.end(), candy), shells_.end());
    if (restore) ++allowance_;
}

void CtlCandy16::candy16Run() {
    for (GameCandy16* shell : shells_) shell->candyRun();
}
