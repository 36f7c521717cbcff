#include "Match3-Class/Candy/GameCandy25.h"

GameCandy25::GameCandy25() = default;

void GameCandy25::initUI() {}

int32_t GameCandy25::getMyBeatScore() { return 0; }

void GameCandy25::beatSelf() { playStandardDeath(kDeadDelay, false); }
