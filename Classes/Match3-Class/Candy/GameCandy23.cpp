#include "Match3-Class/Candy/GameCandy23.h"

GameCandy23::GameCandy23() = default;

void GameCandy23::initUI() {}

int32_t GameCandy23::getMyBeatScore() { return 100; }

void GameCandy23::beatSelf() { playStandardDeath(kDeadDelay, false); }
