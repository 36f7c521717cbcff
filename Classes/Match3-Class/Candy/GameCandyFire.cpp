#include "Match3-Class/Candy/GameCandyFire.h"

GameCandyFire::GameCandyFire() = default;

void GameCandyFire::initUI() {}

int32_t GameCandyFire::getMyBeatScore() { return 0; }

void GameCandyFire::beatSelf() { playStandardDeath(kDeadDelay, false); }
