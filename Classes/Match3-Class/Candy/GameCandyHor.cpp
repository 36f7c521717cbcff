#include "Match3-Class/Candy/GameCandyHor.h"

GameCandyHor::GameCandyHor() {
    canMove_ = true;
    canDrop_ = true;
    hasColor_ = true;
    canMerge_ = true;
    normalKind_ = true;
    mergeType_ = 1;
    beatsTile_ = true;
}

std::string GameCandyHor::layoutFile() const { return "Candy_Init_2_" + std::to_string(static_cast<int>(color_)) + ".ccbi"; }

int32_t GameCandyHor::getMyBeatScore() { return 50; }

void GameCandyHor::beatSelf() {
    playStandardDeath(kDeadDelaySweep, true);
    if (spe_) return;
    startOwnEffect(EFX_TYPE_H);
}
