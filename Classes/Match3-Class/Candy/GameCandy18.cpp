#include "Match3-Class/Candy/GameCandy18.h"

GameCandy18::GameCandy18() = default;

void GameCandy18::initUI() {}

int32_t GameCandy18::getMyBeatScore() { return 0; }

void GameCandy18::beatSelf() { playStandardDeath(kDeadDelay, false); }
