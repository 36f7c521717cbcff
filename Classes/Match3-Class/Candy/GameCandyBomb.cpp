#include "Match3-Class/Candy/GameCandyBomb.h"

GameCandyBomb::GameCandyBomb() {
    canMove_ = true;
    canDrop_ = true;
    hasColor_ = true;
    canMerge_ = true;
    normalKind_ = true;
    mergeType_ = 1;
    beatsTile_ = true;
}

std::string GameCandyBomb::layoutFile() const { return "Candy_Init_5_" + std::to_string(static_cast<int>(color_)) + ".ccbi"; }

int32_t GameCandyBomb::getMyBeatScore() { return 100; }

void GameCandyBomb::beatSelf() {
    playStandardDeath(kDeadDelayBomb, false);
    if (spe_) return;
    startOwnEffect(EFX_TYPE_BOMB);
}
