/*
 * Does its whole job inside onEnter and uses its own lifetime as the signal: the board starts from
 * the destructor, so it starts whether or not a boost found a target. The request list is only
 * read here; emptying it is left to the popups.
 */
#include "Match3-Class/UI/IG_BoostCandyEfx.h"

#include <algorithm>
#include <new>

#include "Match3-Class/Boost/GameBoost.h"
#include "Match3-Class/Boost/GameBoostFactory.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/UI/IG_TileMap.h"

IG_BoostCandyEfx* IG_BoostCandyEfx::create() {
    auto* node = new (std::nothrow) IG_BoostCandyEfx();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

IG_BoostCandyEfx::~IG_BoostCandyEfx() {
    // The board view may already be gone when this node dies, hence the check.
    if (M3GVar::_IG_TileMap) M3GVar::_IG_TileMap->startUpdate();
}

void IG_BoostCandyEfx::onEnter() {
    engine::Node::onEnter();
    const std::vector<s_boost_mes>& requests = M3GVar::_boostCandyFreeArray;
    const size_t used = std::min(requests.size(), kMaxBoosts);
    pending_ = static_cast<int32_t>(used);
    GameBoost** slots[] = {&first_, &second_};
    for (size_t i = 0; i < used; ++i) {
        *slots[i] = GameBoostFactory::creatBoost(requests[i]);
        if (*slots[i]) addChild(*slots[i]);
    }
    apply(first_);
    apply(second_);
    // Every boost was tried: the node goes, and with it the wait of the board.
    if (getParent()) removeFromParent();
}

// The clamp covers the empty slot: with one request the count starts at 1, the first call takes it
// to 0, and the second, with no boost, leaves it there.
void IG_BoostCandyEfx::apply(GameBoost* boost) {
    if (boost == nullptr) {
        pending_ = std::max(pending_ - 1, 0);
        return;
    }
    const engine::Vec2 cell = boost->findEffectPos();
    if (cell != engine::Vec2(-1, -1)) boost->useBoostInPos(cell);
    pending_ = std::max(pending_ - 1, 0);
}
