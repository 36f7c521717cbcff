/*
 * Keeps a list of chests and lets a repeating timer on the board view animate one or two of them,
 * while addCandy and deleteCandy set each chest's flag to match its place in the list.
 */
#include "Match3-Class/Controller/CtlCandy25.h"

#include <algorithm>
#include <cstdlib>

#include "Match3-Class/Candy/GameCandy25.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/UI/IG_TileMap.h"

CtlCandy25* CtlCandy25::getInstance() {
    static CtlCandy25 instance;
    return &instance;
}

void CtlCandy25::init() {
    chests_.clear();
    if (M3GVar::_IG_TileMap) {
        M3GVar::_IG_TileMap->schedule([this](float) { startLoopAni(); }, kLoopInterval, kLoopKey);
    }
}

void CtlCandy25::exit() {
    if (M3GVar::_IG_TileMap) M3GVar::_IG_TileMap->unschedule(kLoopKey);
}

void CtlCandy25::addCandy(GameCandy25* chest) {
    chest->setCtlDel(false);
    chests_.push_back(chest);
}

void CtlCandy25::deleteCandy(GameCandy25* chest, bool) {
    chest->setCtlDel(true);
    // A chest that is not listed only gets its flag set.
    if (auto it = std::find(chests_.begin(), chests_.end(), chest); it != chests_.end()) chests_.erase(it);
}

void CtlCandy25::startLoopAni() {
    const int32_t draws = ZelUtil::randomInt(1, 2);
    if (chests_.empty()) return;
    // A single chest would be the target of both draws, so it plays once whatever was drawn.
    if (chests_.size() == 1) {
        chests_.front()->playCandy25LoopAni();
        return;
    }
    for (int32_t i = 0; i < draws; ++i) {
        chests_[static_cast<size_t>(std::rand()) % chests_.size()]->playCandy25LoopAni();
    }
}
