/*
 * Walks a horse along road tiles while keeping the board map, the cell states and the pieces'
 * logic positions in step. addAdvanceMoveStep counts a feed on its way and addMoveStep its
 * arrival; checkContinueRun starts a walk once none is outstanding. moveOneStep starts a run
 * animation, and finishStep then swaps the pieces in the map and either calls moveOneStep again,
 * ends the walk or hands over to reachFinish. busy_ spans the receive animation and the whole
 * walk, which keeps checkContinueRun from starting a second one.
 */
#include "Match3-Class/Controller/CtlCandy23.h"

#include "Match3-Class/Candy/GameCandy23.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kTag = "CtlCandy23";
constexpr CANDY_TYPE kHorseKind = static_cast<CANDY_TYPE>(23);
constexpr CANDY_TYPE kFeedKind = static_cast<CANDY_TYPE>(24);
constexpr WIN_CANDY kHorseGoal = static_cast<WIN_CANDY>(25);
constexpr const char* kReceiveKey = "CtlCandy23_addMoveStep";
constexpr const char* kLightKey = "CtlCandy23_showLight";
constexpr const char* kWinEndKey = "GameCandy23_Impact_End";
constexpr float kTradeEaseRate = 2.0f;
constexpr int kWinEfxZOrder = 2;

}  // namespace

CtlCandy23* CtlCandy23::getInstance() {
    static CtlCandy23 instance;
    return &instance;
}

bool CtlCandy23::hasRoadOrFeeds() {
    CtlLevelData* level = CtlLevelData::getInstance();
    const int32_t* tiles = level->getTileMap();
    const int32_t* candies = level->getTileCandy();
    for (int i = 0; i < 90; ++i) {
        if (tiles != nullptr && (static_cast<uint32_t>(tiles[i]) & TileAttr::HORSE_ROAD) != 0) return true;
        // Only the low six bits are compared: 88 has a higher bit set and still counts as a feed,
        // since 88 & 63 = 24.
        if (candies != nullptr && (candies[i] & 0x3f) == kFeedKind) return true;
    }
    for (const auto& [name, spawns] : *level->getAllRules()) {
        for (const s_drop_candy_mes& spawn : spawns)
            if (spawn.type == kFeedKind) return true;
    }
    return false;
}

void CtlCandy23::init() {
    if (horse_ == nullptr) {
        if (hasRoadOrFeeds()) {
            engine::Log::write(engine::LogLevel::Warning, kTag,
                               "the level has a horse road or horse feeds but no horse: feeds die in place");
        }
        return;
    }
    horse_->playAni(getNormalDir(), CANDY23_ANI_IDLE);
}

void CtlCandy23::exit() {
    horse_ = nullptr;
    busy_ = false;
    feedsInFlight_ = 0;
    pendingSteps_ = 0;
    feedsThisRun_ = 0;
}

int CtlCandy23::roadDirAt(const engine::Vec2& cell) {
    const GameTile* tile = CtlGridMap::getInstance()->getTile(cell);
    return tile != nullptr ? tile->getHorseRoadDir() : 0;
}

engine::Vec2 CtlCandy23::stepFrom(const engine::Vec2& cell, int dir) {
    switch (dir) {
        case 1: return ZelUtil::up(cell);
        case 2: return ZelUtil::down(cell);
        case 3: return ZelUtil::left(cell);
        case 4: return ZelUtil::right(cell);
        // 0 or an unknown direction gives the cell itself back, so callers test for 0 before they
        // use the result.
        default: return cell;
    }
}

int CtlCandy23::exchangeAt(const engine::Vec2& cell) {
    const CtlGrid* grid = CtlGridMap::getInstance()->getCtlGrid(cell);
    return grid != nullptr ? grid->canHorseExchange() : kExchangeBlocked;
}

int CtlCandy23::getNormalDir() const {
    if (horse_ == nullptr) return 0;
    const engine::Vec2 cell = horse_->getLogicPos();
    const int dir = roadDirAt(cell);
    if (dir == 1 || dir == 2) {
        const IG_TileMap* view = M3GVar::_IG_TileMap;
        const int sides = view != nullptr ? view->getMapMinX() + view->getMapMaxX() : 8;
        // On a vertical stretch the horse looks toward the middle of the map. With columns 0 to 8
        // the sum is 8: at x = 5, 10 > 8 gives 3 (left); at x = 4, 8 > 8 fails and gives 4
        // (right).
        return 2 * static_cast<int>(cell.x) > sides ? 3 : 4;
    }
    if (dir == 3 || dir == 4) return dir;
    const int current = horse_->getCurDir();
    return current == 3 || current == 4 ? current : 0;
}

// Each feed announced here holds the walk back until addMoveStep takes it off again.
void CtlCandy23::addAdvanceMoveStep() {
    if (horse_ != nullptr) ++feedsInFlight_;
}

void CtlCandy23::addMoveStep() {
    if (horse_ == nullptr) return;
    ++pendingSteps_;
    ++feedsThisRun_;
    --feedsInFlight_;
    // A feed that lands during a walk only changes the counters; finishStep picks up the extra
    // step.
    if (busy_) return;
    busy_ = true;
    const float seconds = horse_->playAni(getNormalDir(), CANDY23_ANI_RECEIVE);
    horse_->unschedule(kReceiveKey);
    horse_->scheduleOnce([this](float) { busy_ = false; }, seconds, kReceiveKey);
}

void CtlCandy23::checkContinueRun() {
    if (horse_ == nullptr || busy_ || pendingSteps_ <= 0 || feedsInFlight_ > 0) return;
    reserveRoad();
    moveOneStep();
}

// The cells ahead that the walk will take, as far as the steps reach and the way is free.
void CtlCandy23::reserveRoad() const {
    CtlGridMap* map = CtlGridMap::getInstance();
    engine::Vec2 cell = horse_->getLogicPos();
    // With three steps pending and a third cell that is not free, the first two are reserved and
    // the loop stops.
    for (int step = 0; step < pendingSteps_; ++step) {
        const int dir = roadDirAt(cell);
        if (dir == 0) return;
        const engine::Vec2 next = stepFrom(cell, dir);
        if (exchangeAt(next) != kExchangeFree) return;
        map->setState(next, GRID_STATE_HORSE);
        cell = next;
    }
}

void CtlCandy23::moveOneStep() {
    if (horse_ == nullptr) return;
    busy_ = true;
    if (pendingSteps_ <= 0) {
        busy_ = false;
        return;
    }
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 from = horse_->getLogicPos();
    const int dir = roadDirAt(from);
    const engine::Vec2 to = stepFrom(from, dir);
    // A tile off the road, like a road leading off the board, blocks the way.
    const int answer = dir == 0 ? kExchangeBlocked : exchangeAt(to);
    // The pending steps stay, so checkContinueRun tries again on a later frame; a blocked way,
    // below, throws them away.
    if (answer == kExchangeWait) {
        horse_->playAni(getNormalDir(), CANDY23_ANI_STOP);
        busy_ = false;
        return;
    }
    if (answer == kExchangeBlocked) {
        horse_->playAni(dir, CANDY23_ANI_BLOCKED);
        pendingSteps_ = 0;
        feedsThisRun_ = 0;
        busy_ = false;
        return;
    }
    --pendingSteps_;
    map->setState(from, GRID_STATE_HORSE);
    map->setState(to, GRID_STATE_HORSE);
    GameCandy* ahead = map->getCandy(to);
    // The finish is a piece of the horse's own kind, and it does not slide back to the cell the
    // horse leaves.
    const bool finishing = ahead != nullptr && ahead->getType() == kHorseKind;
    if (ahead != nullptr && !finishing) {
        ahead->runAction(engine::EaseOut::create(engine::MoveTo::create(kTradeSeconds, map->getGridPosition(from)),
                                                 kTradeEaseRate));
    }
    const float seconds = horse_->playAni(dir, CANDY23_ANI_RUN);
    // The map keeps the old places until the run animation ends; only then does finishStep make
    // the trade.
    horse_->runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds),
        engine::CallFunc::create([this, from, to, finishing] { finishStep(from, to, finishing); })));
}

void CtlCandy23::finishStep(const engine::Vec2& from, const engine::Vec2& to, bool finishing) {
    if (horse_ == nullptr) return;
    CtlGridMap* map = CtlGridMap::getInstance();
    // Read afresh, since the piece ahead may have left the cell during the run; null then leaves
    // the old cell empty.
    GameCandy* traded = map->getCandy(to);
    // If the map already has the horse here, trading it would enter it in both cells.
    if (traded == horse_) traded = nullptr;
    map->setCandy(from, traded);
    if (traded != nullptr) traded->updateLogicPos(from);
    map->setCandy(to, horse_);
    horse_->updateLogicPos(to);
    map->setState(from, traded != nullptr ? GRID_STATE_STAND : GRID_STATE_EMPTY);
    map->setState(to, GRID_STATE_STAND);
    horse_->setPosition(map->getGridPosition(to));
    if (finishing) {
        reachFinish(from, traded);
        return;
    }
    // busy_ stays set between steps, so no receive animation cuts into the walk.
    if (pendingSteps_ > 0) {
        moveOneStep();
        return;
    }
    horse_->playAni(getNormalDir(), CANDY23_ANI_STOP);
    feedsThisRun_ = 0;
    busy_ = false;
}

// The horse stands on the rainbow: the goal counts, the win layout plays over the board and the
// horse stays busy for the rest of the level.
void CtlCandy23::reachFinish(const engine::Vec2& from, GameCandy* finish) {
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 at = horse_->getLogicPos();
    // finishStep has just put the finish piece into this cell. It is taken out of the map again,
    // though its node still supplies the rainbow's position below.
    map->setCandy(from, nullptr);
    map->setState(from, GRID_STATE_EMPTY);
    // Held busy until the win animation ends, or released at once below when the layout or the
    // game layer is absent.
    map->setState(at, GRID_STATE_BUSY);
    horse_->playAni(getNormalDir(), CANDY23_ANI_STOP);
    CtlWinCondition::getInstance()->checkWinCandyCondition(kHorseGoal);
    QCoreLayer* rainbow = nullptr;
    if (finish != nullptr && finish->getType() == kHorseKind) {
        rainbow = static_cast<GameCandy23*>(finish)->getCaiHongNd();
        if (rainbow != nullptr) rainbow->setVisible(false);
    }
    LyGame* game = M3GVar::_lyGame;
    QCoreLayer* win = layoutLayerOrEmpty("efx_BonusTime_xiaoma2.ccbi");
    if (win == nullptr || game == nullptr) {
        map->setState(at, GRID_STATE_STAND);
        return;
    }
    CtlWinCondition::getInstance()->setCaiHongWinEfx(win);
    game->addChild(win, kWinEfxZOrder);
    if (engine::Node* member = win->getByName("nd_caihong"); member != nullptr && rainbow != nullptr) {
        const engine::Vec2 world = rainbow->convertToWorldSpace(engine::Vec2::ZERO);
        // The two nodes sit in different parents, so the rainbow's origin goes through world space
        // into the member's parent space. win has to be in the game layer before this, or its own
        // placement would be missing from the conversion.
        member->setPosition(member->getParent() != nullptr ? member->getParent()->convertToNodeSpace(world) : world);
    }
    win->iPlayAnim(
        "youwin1", [at](float) { CtlGridMap::getInstance()->setState(at, GRID_STATE_STAND); }, kWinEndKey);
}

void CtlCandy23::horseOut() {
    if (horse_ == nullptr) return;
    // Every direction but left leaves to the right, 0 included.
    horse_->playAni(horse_->getCurDir() == 3 ? 3 : 4, CANDY23_ANI_LEAVE);
}

engine::Vec2 CtlCandy23::getHorsePos() const {
    if (horse_ == nullptr) return engine::Vec2::ZERO;
    QCoreSpine* spine = horse_->getSpineNode();
    if (spine == nullptr) return horse_->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::SkeletonBone* bone = spine->findBone("center");
    // Bone coordinates are relative to the skeleton, so the spine node converts them; without the
    // bone, the spine's own origin is used.
    const engine::Vec2 local = bone != nullptr ? engine::Vec2(bone->worldX, bone->worldY) : engine::Vec2::ZERO;
    return spine->convertToWorldSpace(local);
}

void CtlCandy23::showLight(const engine::Vec2& cell) {
    GameTile* tile = CtlGridMap::getInstance()->getTile(cell);
    if (tile == nullptr) return;
    tile->playHorseRoadLight();
    const int dir = tile->getHorseRoadDir();
    // The light ends at a tile without a direction, or above at a missing tile. Each cell starts
    // the timer for the next, so the fifth lights 4 * 7/30 s, about 0.93 s, after the first.
    if (dir == 0) return;
    const engine::Vec2 next = stepFrom(cell, dir);
    tile->scheduleOnce([this, next](float) { showLight(next); }, kLightSeconds, kLightKey);
}
