#include "Match3-Class/Candy/GameCandyRainbow.h"

GameCandyRainbow::GameCandyRainbow() {
    canMove_ = true;
    canDrop_ = true;
    beatsTile_ = true;
}

void GameCandyRainbow::initUI() {}

int32_t GameCandyRainbow::getMyBeatScore() { return 100; }

void GameCandyRainbow::beatSelf() { playStandardDeath(kDeadDelay, true); }

bool GameCandyRainbow::canBeatByX() { return false; }
