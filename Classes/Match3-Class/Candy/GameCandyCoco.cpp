#include "Match3-Class/Candy/GameCandyCoco.h"

GameCandyCoco::GameCandyCoco() = default;

void GameCandyCoco::initUI() {}

int32_t GameCandyCoco::getMyBeatScore() { return 100; }

void GameCandyCoco::beatSelf() { playStandardDeath(kDeadDelay, false); }
