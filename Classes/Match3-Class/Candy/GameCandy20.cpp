#include "Match3-Class/Candy/GameCandy20.h"

GameCandy20::GameCandy20() = default;

void GameCandy20::initUI() {}

int32_t GameCandy20::getMyBeatScore() { return 100; }

void GameCandy20::beatSelf() { playStandardDeath(kDeadDelay, false); }
