#include "Match3-Class/Candy/GameCandy12.h"

GameCandy12::GameCandy12() = default;

void GameCandy12::initUI() {}

int32_t GameCandy12::getMyBeatScore() { return 100; }

void GameCandy12::beatSelf() { playStandardDeath(kDeadDelay, false); }
