/*
 * Carries a collected item to its goal counter. The overloads for pieces and tiles look up the
 * goal and pass on to the general flight, which builds a flying node, runs wait, jump and landing
 * on it, and ends in land(). Derived flights can use the route and landing helpers instead and end
 * in landOne(). Two counts are shared between flights: _efxCount for all live flights and the
 * goals' per-goal list, which slows later flights to the same goal.
 */
#include "Match3-Class/ColEfx/ColEfx.h"

#include <string>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/TileObj.h"
#include "Match3-Class/UI/CellGoal.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"

// Raised by the constructor and lowered by the destructor, so a flight counts from its creation,
// before it starts to move.
int32_t ColEfx::_efxCount = 0;

namespace {

// The per-goal list of flights in the air, read and written only inside its bounds.
float* flightsSlot(CtlWinCondition* goals, int32_t index) {
    // The result points into the goals' own vector, so use it at once, before the list can be
    // resized.
    std::vector<float>& times = goals->getAnimTimeArray();
    if (index < 0 || index >= static_cast<int32_t>(times.size())) return nullptr;
    return &times[index];
}

}  // namespace

float* ColEfx::flightsInAir(int32_t goalIndex) const { return flightsSlot(winCondition_, goalIndex); }

engine::Vec2 ColEfx::goalPoint(int32_t goalIndex) const {
    engine::Vec2 goal = winCondition_->getGoalPosition(goalIndex);
    if (LyGame* game = M3GVar::_lyGame; game != nullptr && game->getLyEfx() != nullptr) {
        // The counter's position is taken as a world point and converted to the layer's space;
        // without an effect layer it is returned unconverted.
        goal = game->getLyEfx()->convertToNodeSpace(goal);
    }
    return goal;
}

ColEfx::Route ColEfx::routeOf(const engine::Vec2& cell, WIN_CANDY kind) const {
    Route route;
    route.goalKind = kind;
    route.goalIndex = winCondition_->getConditionIndex(kind);
    route.cell = cell;
    route.start = CtlGridMap::getInstance()->getGridPosition(cell);
    route.goal = goalPoint(route.goalIndex);
    const IG_TileMap* view = M3GVar::_IG_TileMap;
    // With the top row at 2, a cell in row 7 gives 5. Without a board view the rows count from 0.
    route.rows = cell.y - static_cast<float>(view != nullptr ? view->getMapMinY() : 0);
    route.dx = route.goal.x - route.start.x;
    return route;
}

ColEfx::Route ColEfx::routeOf(GameCandy* candy) const {
    return routeOf(candy->getLogicPos(), static_cast<WIN_CANDY>(winCondition_->getCandyConditionName(candy)));
}

LyGame* ColEfx::collectionSceneOrLand(int32_t goalIndex) {
    LyGame* game = M3GVar::_lyGame;
    if (game != nullptr && game->getLyCol() != nullptr) return game;
    // landOne() takes the flight off its parent, which may destroy it, so a caller that gets null
    // must return without touching its members.
    landOne(nullptr, goalIndex);
    return nullptr;
}

QCoreLayer* ColEfx::flightLayerOrLand(int32_t goalKind, int32_t goalIndex) {
    if (collectionSceneOrLand(goalIndex) == nullptr) return nullptr;
    // goalKind must be a valid index of FLY_MATCH_LAYOUT; the caller has to ensure it.
    QCoreLayer* layer = CtlGamePool::getInstance()->getLayoutLayer(FLY_MATCH_LAYOUT[goalKind], false);
    if (layer == nullptr) landOne(nullptr, goalIndex);
    return layer;
}

// Leaves the per-goal slot alone, unlike land(): a flight that raised it through flightsInAir()
// has to lower it itself.
void ColEfx::landOne(engine::Node* flying, int32_t goalIndex) {
    if (LyGame* game = M3GVar::_lyGame) {
        if (CellGoal* goal = game->getCellGoal(goalIndex)) goal->updateLbGoal(1);
    }
    if (flying != nullptr) flying->removeFromParent();
    onLanded();
    // Comes last because it may release the last reference to this flight.
    removeFromParent();
}

engine::FiniteTimeAction* ColEfx::landingCall(engine::Node* flying, int32_t goalIndex) {
    engine::RefPtr<ColEfx> self(this);
    return engine::CallFunc::create([self, flying, goalIndex] { self->landOne(flying, goalIndex); });
}

ColEfx::ColEfx() : winCondition_(CtlWinCondition::getInstance()) { ++_efxCount; }

// The win check may reset the count while flights are still in the air (its 3.5 s limit); those
// flights must not drive it below zero, or the next level would not wait for that many flights.
ColEfx::~ColEfx() {
    if (_efxCount > 0) --_efxCount;
}

float ColEfx::flyTime(float flightsInAir, int32_t pieceKind) {
    float factor = 1;
    // With 5 flights in the air a plain candy takes 1.2 * 1.1 = 1.32 s and any other item 1.2 *
    // 1.5 = 1.8 s.
    if (flightsInAir > 0) factor = pieceKind == CANDY_TYPE_NORMAL ? 1 + 0.02f * flightsInAir : 1 + 0.1f * flightsInAir;
    return kBaseFlyTime * factor;
}

void ColEfx::startFlyAnim(GameCandy* candy) {
    if (candy == nullptr) return;
    const int32_t goalKind = winCondition_->getCandyConditionName(candy);
    const int32_t goalIndex = winCondition_->getConditionIndex(static_cast<WIN_CANDY>(goalKind));
    const engine::Vec2 cell = candy->getLogicPos();
    startFlyAnim(cell, CtlGridMap::getInstance()->getGridPosition(cell), goalIndex, goalKind, 1, candy->getColor(),
                 candy->getType());
}

void ColEfx::startFlyAnim(TileObj* tile, WIN_CANDY kind) {
    if (tile == nullptr) return;
    const int32_t goalIndex = winCondition_->getConditionIndex(kind);
    const engine::Vec2 cell = tile->getLogicPos();
    // A tile has no colour or piece kind; kind 0 makes it slow down at the 10 % rate.
    startFlyAnim(cell, CtlGridMap::getInstance()->getGridPosition(cell), goalIndex, kind, 1, 0, 0);
}

engine::Node* ColEfx::makeVisual(int32_t goalKind, int32_t color, int32_t pieceKind) {
    // These two goal kinds choose the picture by the piece: colour 3 gives "Candy_5_3_Fly.ccbi"
    // here, and piece kind 3 with colour 2 gives "Candy_HV_3_2_Fly.ccbi" below.
    if (goalKind == 19) return layoutLayerOrEmpty("Candy_5_" + std::to_string(color) + "_Fly.ccbi");
    if (goalKind == 15) {
        return layoutLayerOrEmpty("Candy_HV_" + std::to_string(pieceKind) + "_" + std::to_string(color) + "_Fly.ccbi");
    }
    // Kinds without a flight layout of their own fly without a picture; they still count on landing.
    if (goalKind < 0 || goalKind >= WIN_CANDY_KIND_COUNT || FLY_MATCH_LAYOUT[goalKind].empty()) return nullptr;
    QCoreLayer* layer = CtlGamePool::getInstance()->getLayoutLayer(FLY_MATCH_LAYOUT[goalKind], false);
    // A pooled layer can be reused, so its timeline is set afresh.
    if (layer) layer->iPlayAnim("init");
    return layer;
}

void ColEfx::startFlyAnim(const engine::Vec2& cell, const engine::Vec2& start, int32_t goalIndex, int32_t goalKind,
                          int32_t count, int32_t color, int32_t pieceKind) {
    if (count == 0) count = 1;
    LyGame* game = M3GVar::_lyGame;
    if (game == nullptr || game->getLyCol() == nullptr) {
        // Nowhere to fly: the item counts at once.
        land(nullptr, goalIndex, count);
        // The flight may already be gone after land(), so nothing may follow it here.
        return;
    }
    engine::Vec2 goal = winCondition_->getGoalPosition(goalIndex);
    if (game->getLyEfx()) goal = game->getLyEfx()->convertToNodeSpace(goal);

    // The actions run on this plain wrapper node, so an item without a picture still flies and
    // lands on time.
    engine::Node* flying = engine::Node::create();
    if (engine::Node* visual = makeVisual(goalKind, color, pieceKind)) flying->addChild(visual);
    game->addChildToLyCol(flying);
    flying->setPosition(start);

    // Read before this flight is added: the first flight to a goal sees 0 and keeps the full
    // speed, the second sees 1.
    float flightsInAir = 0;
    if (float* slot = flightsSlot(winCondition_, goalIndex)) {
        flightsInAir = *slot;
        *slot = flightsInAir + 1;
    }
    // From row 4 the jump height is -(35 * 4 + 140) = -280.
    auto* jump = engine::JumpTo::create(flyTime(flightsInAir, pieceKind), goal, jumpHeight(cell.y), 1);
    // The landing keeps the flight alive even if the board view lets go of it first.
    engine::RefPtr<ColEfx> self(this);
    auto* landing = engine::CallFunc::create([self, flying, goalIndex, count] { self->land(flying, goalIndex, count); });
    // _efxCount includes this flight, so a lone flight waits 1 ms and one started with ten alive
    // waits 10 ms, which spreads out flights started together.
    flying->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(_efxCount) * 0.001f), jump,
                                               landing));
}

void ColEfx::land(engine::Node* flying, int32_t goalIndex, int32_t count) {
    if (LyGame* game = M3GVar::_lyGame) {
        if (CellGoal* goal = game->getCellGoal(goalIndex)) goal->updateLbGoal(count);
    }
    // A null node means the item never took off and never raised the slot, so there is nothing to
    // lower.
    if (flying) {
        if (float* slot = flightsSlot(winCondition_, goalIndex)) *slot -= 1;
        flying->removeFromParent();
    }
    // Runs while the flight is still on the board view; the removal after it may destroy the
    // flight.
    onLanded();
    removeFromParent();
}
