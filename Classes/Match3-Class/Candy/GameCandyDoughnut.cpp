#include "Match3-Class/Candy/GameCandyDoughnut.h"

GameCandyDoughnut::GameCandyDoughnut() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandyDoughnut::initUI() {}

int32_t GameCandyDoughnut::getMyBeatScore() { return 100; }

void GameCandyDoughnut::beatSelf() { playStandardDeath(kDeadDelay, false); }
