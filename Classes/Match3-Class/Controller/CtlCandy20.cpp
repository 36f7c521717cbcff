/*
 * Moves turkeys between neighbouring blocks by passing a flag from one block to the next.
 * candy20Run starts a hop for each listed holder on its last layer, randomMove picks a target and
 * sets a timer, and land hands the turkey over and may call randomMove again for a remaining hop.
 * Until land runs, a hopping turkey still belongs to the block it is leaving.
 */
#include "Match3-Class/Controller/CtlCandy20.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "Match3-Class/Candy/GameCandy20.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"

namespace {

constexpr CANDY_TYPE kTurkeyKind = static_cast<CANDY_TYPE>(20);
constexpr const char* kHopKey = "MOVE1";

// The block at the cell when a turkey may land there: an idle kind-20 block without a turkey.
GameCandy20* freeBlockAt(const engine::Vec2& cell) {
    CtlGrid* grid = CtlGridMap::getInstance()->getCtlGrid(cell);
    if (grid == nullptr || grid->getState() != GRID_STATE_STAND) return nullptr;
    GameCandy* piece = grid->getCandy();
    if (piece == nullptr || piece->getType() != kTurkeyKind) return nullptr;
    auto* block = static_cast<GameCandy20*>(piece);
    return block->getTurkey() ? nullptr : block;
}

}  // namespace

CtlCandy20* CtlCandy20::getInstance() {
    static CtlCandy20 instance;
    return &instance;
}

void CtlCandy20::removeCandy(GameCandy20* block) {
    blocks_.erase(std::remove(blocks_.begin(), blocks_.end(), block), blocks_.end());
}

void CtlCandy20::candy20Run() {
    // A hop changes the list; the holders of this move are the ones listed now.
    const std::vector<GameCandy20*> holders = blocks_;
    for (GameCandy20* holder : holders) {
        if (holder->getData() != 1) continue;
        // (-1, -1) is next to no board cell, so the first hop excludes nothing.
        randomMove(holder, ZelUtil::randomInt(1, 2), false, engine::Vec2(-1, -1));
    }
}

void CtlCandy20::randomMove(GameCandy20* holder, int hops, bool chained, const engine::Vec2& excluded) {
    if (hops == 0 || holder == nullptr) return;
    const engine::Vec2 from = holder->getLogicPos();
    std::array<engine::Vec2, 4> candidates{ZelUtil::up(from), ZelUtil::down(from), ZelUtil::left(from),
                                           ZelUtil::right(from)};
    size_t left = candidates.size();
    while (left > 0) {
        const size_t pick = static_cast<size_t>(std::rand()) % left;
        const engine::Vec2 cell = candidates[pick];
        // Closes the gap left by the pick, so no direction is tried twice. With left = 4 and pick
        // = 1, slots 2 and 3 move to 1 and 2, and the next draw is among three.
        std::copy(candidates.begin() + static_cast<long>(pick) + 1, candidates.begin() + static_cast<long>(left),
                  candidates.begin() + static_cast<long>(pick));
        --left;
        if (cell == excluded || freeBlockAt(cell) == nullptr) continue;
        if (!chained) holder->playAni(CANDY20_ANI_LEAVE);
        holder->scheduleOnce(
            [this, holder, excluded, cell, hops, from](float) { land(holder, excluded, cell, hops - 1, from); },
            kHopSeconds, kHopKey);
        return;
    }
    if (chained) holder->playAni(CANDY20_ANI_LAND);
}

void CtlCandy20::land(GameCandy20* holder, const engine::Vec2& excluded, const engine::Vec2& target, int hopsLeft,
                      const engine::Vec2& from) {
    if (!holder->getTurkey()) return;
    // Tested again because the board can change during the 0.35 s: when two turkeys chose the same
    // block, the second to land finds it taken and stays put.
    GameCandy20* block = target == excluded ? nullptr : freeBlockAt(target);
    if (block == nullptr) {
        holder->playAni(CANDY20_ANI_LAND);
        return;
    }
    holder->setTurkey(false);
    removeCandy(holder);
    holder->playAni(CANDY20_ANI_IDLE);
    block->setTurkey(true);
    registerCandy(block);
    if (hopsLeft <= 0) {
        block->playAni(CANDY20_ANI_LAND);
        return;
    }
    block->playAni(CANDY20_ANI_ARRIVE);
    // The starting cell goes along as the exclusion, so a second hop cannot return there.
    if (block->getData() == 1) randomMove(block, hopsLeft, true, from);
}
