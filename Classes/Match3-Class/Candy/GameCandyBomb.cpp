/*
 * A hit starts the delayed death first and then the blast; a set spe_ drops the blast but not the
 * death.
 */
#include "Match3-Class/Candy/GameCandyBomb.h"

GameCandyBomb::GameCandyBomb() { takeColouredTraits(); }

std::string GameCandyBomb::layoutFile() const { return colouredLayoutFile(5); }

int32_t GameCandyBomb::getMyBeatScore() { return 100; }

void GameCandyBomb::beatSelf() {
    playStandardDeath(kDeadDelayBomb, false);
    if (spe_) return;
    startOwnEffect(EFX_TYPE_BOMB);
}
