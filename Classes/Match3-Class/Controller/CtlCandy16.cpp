#include "Match3-Class/Controller/CtlCandy16.h"

#include <algorithm>

#include "Match3-Class/Controller/LevelGoals.h"

CtlCandy16* CtlCandy16::getInstance() {
    static CtlCandy16 instance;
    return &instance;
}

void CtlCandy16::init() {
    candies_.clear();
    onBoard_ = 0;
    allowance_ = firstGoalCount(static_cast<WIN_CANDY>(18));
}

void CtlCandy16::addCandy(GameCandy16* candy) {
    candies_.push_back(candy);
    ++onBoard_;
    --allowance_;
}

void CtlCandy16::deleteCandy(GameCandy16* candy, bool restore) {
    candies_.erase(std::remove(candies_.begin(), candies_.end(), candy), candies_.end());
    onBoard_ = std::max(0, onBoard_ - 1);
    if (restore) ++allowance_;
}
