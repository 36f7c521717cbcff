#include "Match3-Class/Candy/GameCandyVer.h"

GameCandyVer::GameCandyVer() {
    canMove_ = true;
    canDrop_ = true;
    hasColor_ = true;
    canMerge_ = true;
    normalKind_ = true;
    mergeType_ = 1;
    beatsTile_ = true;
}

std::string GameCandyVer::layoutFile() const { return "Candy_Init_3_" + std::to_string(static_cast<int>(color_)) + ".ccbi"; }

int32_t GameCandyVer::getMyBeatScore() { return 50; }

void GameCandyVer::beatSelf() {
    playStandardDeath(kDeadDelaySweep, true);
    if (spe_) return;
    startOwnEffect(EFX_TYPE_V);
}
