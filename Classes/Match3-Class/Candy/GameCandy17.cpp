#include "Match3-Class/Candy/GameCandy17.h"

GameCandy17::GameCandy17() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandy17::initUI() {}

int32_t GameCandy17::getMyBeatScore() { return 100; }

void GameCandy17::beatSelf() { playStandardDeath(kDeadDelay, false); }
