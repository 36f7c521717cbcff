#include "Match3-Class/Candy/GameCandyFilbert.h"

GameCandyFilbert::GameCandyFilbert() {
    canMove_ = true;
    canDrop_ = true;
    slopeDrop_ = false;
}

void GameCandyFilbert::initUI() {}

int32_t GameCandyFilbert::getMyBeatScore() { return 1000; }

void GameCandyFilbert::beatSelf() {}

bool GameCandyFilbert::canBeatByX() { return false; }

void GameCandyFilbert::collect() {}
