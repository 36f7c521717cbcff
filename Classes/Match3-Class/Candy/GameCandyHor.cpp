/*
 * The standard death runs on a hit whether or not spe_ is set; only the row sweep depends on it.
 */
#include "Match3-Class/Candy/GameCandyHor.h"

GameCandyHor::GameCandyHor() { takeColouredTraits(); }

std::string GameCandyHor::layoutFile() const { return colouredLayoutFile(2); }

int32_t GameCandyHor::getMyBeatScore() { return 50; }

void GameCandyHor::beatSelf() {
    playStandardDeath(kDeadDelaySweep, true);
    if (spe_) return;
    startOwnEffect(EFX_TYPE_H);
}
