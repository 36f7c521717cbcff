#include "Match3-Class/Candy/GameCandy24.h"

GameCandy24::GameCandy24() {
    canMove_ = true;
    canDrop_ = true;
    hasColor_ = true;
    canMerge_ = true;
    normalKind_ = true;
    mergeType_ = 1;
    beatsTile_ = true;
}

void GameCandy24::initUI() {}

int32_t GameCandy24::getMyBeatScore() { return 50; }

void GameCandy24::beatSelf() { playStandardDeath(kDeadDelay, true); }
