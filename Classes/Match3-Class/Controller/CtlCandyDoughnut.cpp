#include "Match3-Class/Controller/CtlCandyDoughnut.h"

#include <algorithm>

#include "Match3-Class/Controller/LevelGoals.h"

CtlCandyDoughnut* CtlCandyDoughnut::getInstance() {
    static CtlCandyDoughnut instance;
    return &instance;
}

void CtlCandyDoughnut::init() {
    candies_.clear();
    onBoard_ = 0;
    allowance_ = firstGoalCount(static_cast<WIN_CANDY>(13));
}

void CtlCandyDoughnut::addCandy(GameCandyDoughnut* candy) {
    candies_.push_back(candy);
    ++onBoard_;
    --allowance_;
}

void CtlCandyDoughnut::deleteCandy(GameCandyDoughnut* candy, bool restore) {
    candies_.erase(std::remove(candies_.begin(), candies_.end(), candy), candies_.end());
    onBoard_ = std::max(0, onBoard_ - 1);
    if (restore) ++allowance_;
}
