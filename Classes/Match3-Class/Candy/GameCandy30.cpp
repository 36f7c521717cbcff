#include "Match3-Class/Candy/GameCandy30.h"

GameCandy30::GameCandy30() = default;

void GameCandy30::initUI() {}

int32_t GameCandy30::getMyBeatScore() { return 100; }

void GameCandy30::beatSelf() { playStandardDeath(kDeadDelay, false); }

bool GameCandy30::canBeatColor(CANDY_COLOR) { return true; }
