#include "Match3-Class/Candy/GameCandy13.h"

GameCandy13::GameCandy13() = default;

void GameCandy13::initUI() {}

int32_t GameCandy13::getMyBeatScore() { return 100; }

void GameCandy13::beatSelf() { playStandardDeath(kDeadDelay, false); }
