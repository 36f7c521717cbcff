/*
 * Builds the column stripe from the shared special code, running the standard death before the
 * sweep starts.
 */
#include "Match3-Class/Candy/GameCandyVer.h"

GameCandyVer::GameCandyVer() { takeColouredTraits(); }

std::string GameCandyVer::layoutFile() const { return colouredLayoutFile(3); }

int32_t GameCandyVer::getMyBeatScore() { return 50; }

void GameCandyVer::beatSelf() {
    playStandardDeath(kDeadDelaySweep, true);
    if (spe_) return;
    startOwnEffect(EFX_TYPE_V);
}
