#include "Match3-Class/Candy/GameCandyHor.h"

GameCandyHor::GameCandyHor() {
    canMove_ = true;
    canDrop_ = true;
    hasColor_ = true;
    canMerge_ = true;
    normalKind_ = true;
    mergeType_ = 1;
    beatsTile_ = true;
}

void GameCandyHor::initUI() {}

int32_t GameCandyHor::getMyBeatScore() { return 50; }

void GameCandyHor::beatSelf() { playStandardDeath(kDeadDelaySweep, true); }
