#include "Match3-Class/Candy/GameCandy15.h"

GameCandy15::GameCandy15() = default;

void GameCandy15::initUI() {}

int32_t GameCandy15::getMyBeatScore() { return 0; }

void GameCandy15::beatSelf() { playStandardDeath(kDeadDelay, false); }
