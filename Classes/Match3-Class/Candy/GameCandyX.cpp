#include "Match3-Class/Candy/GameCandyX.h"

GameCandyX::GameCandyX() {
    canMove_ = true;
    canDrop_ = true;
    hasColor_ = true;
    canMerge_ = true;
    normalKind_ = true;
    mergeType_ = 1;
    beatsTile_ = true;
}

void GameCandyX::initUI() {}

int32_t GameCandyX::getMyBeatScore() { return 50; }

void GameCandyX::beatSelf() { playStandardDeath(kDeadDelay, true); }
