/*
 * Moves one unit from the allowance to the board count for each registered piece, so init has to
 * load the allowance first.
 */
#include "Match3-Class/Controller/CtlCandyDoughnut.h"

#include <algorithm>

#include "Match3-Class/Candy/GameCandyDoughnut.h"
#include "Match3-Class/Controller/LevelGoals.h"

CtlCandyDoughnut* CtlCandyDoughnut::getInstance() {
    static CtlCandyDoughnut instance;
    return &instance;
}

void CtlCandyDoughnut::init() {
    onBoard_ = 0;
    allowance_ = firstGoalCount(WIN_CANDY_DOUGHNUT);
}

void CtlCandyDoughnut::addCandy(GameCandyDoughnut* candy) {
    if (candy != nullptr) candy->setCtlDel(false);
    ++onBoard_;
    --allowance_;
}

void CtlCandyDoughnut::deleteCandy(GameCandyDoughnut* candy, bool restore) {
    if (candy != nullptr) candy->setCtlDel(true);
    onBoard_ = std::max(0, onBoard_ - 1);
    // Without restore the unit stays spent: a goal of 10 with 10 made leaves 0.
    if (restore) ++allowance_;
}
