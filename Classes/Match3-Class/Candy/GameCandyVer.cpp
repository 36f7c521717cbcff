#include "Match3-Class/Candy/GameCandyVer.h"

GameCandyVer::GameCandyVer() {
    canMove_ = true;
    canDrop_ = true;
    hasColor_ = true;
    canMerge_ = true;
    normalKind_ = true;
    mergeType_ = 1;
    beatsTile_ = true;
}

void GameCandyVer::initUI() {}

int32_t GameCandyVer::getMyBeatScore() { return 50; }

void GameCandyVer::beatSelf() { playStandardDeath(kDeadDelaySweep, true); }
