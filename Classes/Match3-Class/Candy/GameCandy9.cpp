#include "Match3-Class/Candy/GameCandy9.h"

GameCandy9::GameCandy9() {
    slopeDrop_ = false;
}

void GameCandy9::initUI() {}

int32_t GameCandy9::getMyBeatScore() { return 1000; }

void GameCandy9::beatSelf() { playStandardDeath(kDeadDelay, false); }
