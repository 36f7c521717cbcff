#include "Match3-Class/Candy/GameCandy16.h"

GameCandy16::GameCandy16() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandy16::initUI() {}

int32_t GameCandy16::getMyBeatScore() { return 100; }

void GameCandy16::beatSelf() { playStandardDeath(kDeadDelay, false); }
