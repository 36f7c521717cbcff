#include "Match3-Class/Controller/CtlCandy17.h"

#include <algorithm>

#include "Match3-Class/Controller/LevelGoals.h"

CtlCandy17* CtlCandy17::getInstance() {
    static CtlCandy17 instance;
    return &instance;
}

void CtlCandy17::init() {
    candies_.clear();
    onBoard_ = 0;
    allowance_ = firstGoalCount(static_cast<WIN_CANDY>(21));
}

void CtlCandy17::addCandy(GameCandy17* candy) {
    candies_.push_back(candy);
    ++onBoard_;
    --allowance_;
}

void CtlCandy17::deleteCandy(GameCandy17* candy, bool restore) {
    candies_.erase(std::remove(candies_.begin(), candies_.end(), candy), candies_.end());
    onBoard_ = std::max(0, onBoard_ - 1);
    if (restore) ++allowance_;
}
