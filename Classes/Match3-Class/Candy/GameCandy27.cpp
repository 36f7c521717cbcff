#include "Match3-Class/Candy/GameCandy27.h"

GameCandy27::GameCandy27() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandy27::initUI() {}

int32_t GameCandy27::getMyBeatScore() { return 100; }

void GameCandy27::beatSelf() { playStandardDeath(kDeadDelay, false); }
