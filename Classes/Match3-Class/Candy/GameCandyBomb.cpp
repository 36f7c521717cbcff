#include "Match3-Class/Candy/GameCandyBomb.h"

GameCandyBomb::GameCandyBomb() {
    canMove_ = true;
    canDrop_ = true;
    hasColor_ = true;
    canMerge_ = true;
    normalKind_ = true;
    mergeType_ = 1;
    beatsTile_ = true;
}

void GameCandyBomb::initUI() {}

int32_t GameCandyBomb::getMyBeatScore() { return 100; }

void GameCandyBomb::beatSelf() { playStandardDeath(kDeadDelayBomb, true); }
