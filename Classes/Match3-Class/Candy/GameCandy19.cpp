#include "Match3-Class/Candy/GameCandy19.h"

GameCandy19::GameCandy19() = default;

void GameCandy19::initUI() {}

int32_t GameCandy19::getMyBeatScore() { return 100; }

void GameCandy19::beatSelf() { playStandardDeath(kDeadDelay, false); }
