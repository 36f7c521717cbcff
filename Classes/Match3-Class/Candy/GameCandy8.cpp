#include "Match3-Class/Candy/GameCandy8.h"

GameCandy8::GameCandy8() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandy8::initUI() {}

int32_t GameCandy8::getMyBeatScore() { return 100; }

void GameCandy8::beatSelf() { playStandardDeath(kDeadDelay, false); }
