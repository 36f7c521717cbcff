#include "Match3-Class/Candy/GameCandy26.h"

GameCandy26::GameCandy26() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandy26::initUI() {}

int32_t GameCandy26::getMyBeatScore() { return 100; }

void GameCandy26::beatSelf() { playStandardDeath(kDeadDelay, false); }
