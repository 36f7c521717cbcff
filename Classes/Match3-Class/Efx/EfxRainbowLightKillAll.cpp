/*
 * Clears the board from two swapped rainbows with a marking wave and a later hitting wave. step
 * spreads breadth-first from both cells and stores in rings_ the cells that accepted a fake hit;
 * stepRealBeat later takes these rings from the front and hits them for real. The two waves share
 * only rings_ and run on separate timers. The end of hitting is reported by reduceEfxCounter,
 * while finishAni follows the main animation.
 */
#include "Match3-Class/Efx/EfxRainbowLightKillAll.h"

#include <algorithm>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Efx/EfxShake.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/base/Log.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHittingStart = 2.8333333f;
constexpr int kBoardCells = 90;

bool onBoard(const engine::Vec2& pos) { return pos.x >= 0 && pos.x <= 8 && pos.y >= 0 && pos.y <= 9; }

size_t indexOf(const engine::Vec2& pos) { return static_cast<size_t>(pos.y) * 9 + static_cast<size_t>(pos.x); }

// Picks the timeline by how the second rainbow lies from the first: (3, 4) then (3, 5) gives
// "in_shu_shangxia", and (3, 4) then (2, 4) gives "in_heng_youzuo".
const char* timelineFor(const engine::Vec2& first, const engine::Vec2& second) {
    if (first.x == second.x) return first.y <= second.y ? "in_shu_shangxia" : "in_shu_xiashang";
    return second.x < first.x ? "in_heng_youzuo" : "in_heng_zuoyou";
}

}  // namespace

void EfxRainbowLightKillAll::start(const s_candy_mes& first, const s_candy_mes& second) {
    first_ = first;
    second_ = second;
    firstCell_ = engine::Vec2(first.x, first.y);
    secondCell_ = engine::Vec2(second.x, second.y);
    originPos_ = firstCell_;
    color_ = static_cast<CANDY_COLOR>(first.color);
    reached_.fill(false);
    shaken_.fill(false);
    CtlGridMap* map = CtlGridMap::getInstance();
    setPosition((map->getGridPosition(firstCell_) + map->getGridPosition(secondCell_)) * 0.5f);
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_6x6.mp3", 100);
    addEfx();
}

void EfxRainbowLightKillAll::addEfx() {
    killAll_ = QCoreLayer::Layer("efxCrush_L_KillAll.ccbi");
    if (M3GVar::_lyGame) M3GVar::_lyGame->shakeKillAll();
    if (killAll_) {
        addChild(killAll_);
        killAll_->iPlayAnim(timelineFor(firstCell_, secondCell_), [this](float) {
            killAll_->removeFromParent();
            killAll_ = nullptr;
            finishAni();
        }, "fsdfxfds000");
    } else {
        scheduleOnce([this](float) { finishAni(); }, 0, "fsdfxfds000");
    }
    scheduleOnce([this](float) {
        stepRealBeat();
        releaseRainbowCells();
    }, kHittingStart, "xxo22oooo");

    // Both start cells are marked as reached first, so neither wave runs back over them. They
    // never enter a ring and are therefore not hit; releaseRainbowCells empties them instead.
    for (const engine::Vec2& cell : {firstCell_, secondCell_}) {
        if (!isCheckedPos(cell)) front_.push_back(cell);
    }
    step();
}

void EfxRainbowLightKillAll::releaseRainbowCells() {
    // Hung on the first cell's tile, so the release outlives the effect.
    CtlGrid* grid = CtlGridMap::getInstance()->getCtlGrid(firstCell_);
    engine::Node* owner = grid ? grid->getTile() : nullptr;
    if (owner == nullptr) {
        engine::Log::write(engine::LogLevel::Warning, "EfxRainbowLightKillAll", "the first rainbow's cell has no tile");
        owner = M3GVar::_lyGame;
    }
    if (owner == nullptr) return;
    // Copied to locals so that the callback does not capture this, which may be gone when it runs.
    const engine::Vec2 first = firstCell_;
    const engine::Vec2 second = secondCell_;
    owner->scheduleOnce([first, second](float) {
        CtlGridMap* map = CtlGridMap::getInstance();
        map->setState(first, GRID_STATE_EMPTY);
        map->setState(second, GRID_STATE_EMPTY);
    }, 0.25f, "fsdfsd");
}

bool EfxRainbowLightKillAll::isCheckedPos(const engine::Vec2& pos) {
    if (!onBoard(pos)) return true;
    bool& flag = reached_[indexOf(pos)];
    const bool before = flag;
    flag = true;
    return before;
}

void EfxRainbowLightKillAll::step() {
    ++stepCount_;
    CtlGridMap* map = CtlGridMap::getInstance();
    std::vector<engine::Vec2> next;
    std::vector<engine::Vec2> ring;
    for (const engine::Vec2& pos : front_) {
        for (const engine::Vec2& neighbour : {ZelUtil::up(pos), ZelUtil::down(pos), ZelUtil::left(pos), ZelUtil::right(pos)}) {
            if (isCheckedPos(neighbour)) continue;
            next.push_back(neighbour);
            // A cell that refuses the fake hit still passes the wave on through next, but stays
            // out of the ring and so gets no real hit.
            if (!map->fakeBeat(neighbour)) continue;
            ring.push_back(neighbour);
            GameCandy* candy = map->getCandy(neighbour);
            if (candy && candy->canMoveBase()) candyShake(neighbour, 3.0f, 7.0f);
        }
    }
    rings_.push_back(std::move(ring));
    if (next.empty()) return;
    front_ = std::move(next);
    // The waits are 4, 5, 6 and then 7 frames. From rainbows at (0, 0) and (1, 0) the far corner
    // is 16 rings away, and the 16 waits add up to 106 frames, about 1.77 s. Marking is thus over
    // before kHittingStart, and an empty rings_ in stepRealBeat means the work is done.
    const float wait = std::min(static_cast<float>(stepCount_ + 3) * kFrame, 7 * kFrame);
    scheduleOnce([this](float) { step(); }, wait, "CHECK_WAIT_LOGICPOS");
}

// Shakes a cell at most once. The cell is flagged and counted before the later checks, so one that
// fails them is not tried again. Locked tiles stay still, as do cells not in the fake-hit state.
void EfxRainbowLightKillAll::candyShake(const engine::Vec2& pos, float duration, float strength) {
    if (shakenCount_ >= kBoardCells || !onBoard(pos) || shaken_[indexOf(pos)]) return;
    shaken_[indexOf(pos)] = true;
    ++shakenCount_;
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* grid = map->getCtlGrid(pos);
    GameCandy* candy = map->getCandy(pos);
    if (grid == nullptr || candy == nullptr) return;
    if (GameTile* tile = grid->getTile(); tile && tile->isLock()) return;
    if (grid->getState() != GRID_STATE_FAKE_BEAT) return;
    if (EfxShake* shake = EfxShake::create(duration, strength)) candy->runAction(shake);
}

void EfxRainbowLightKillAll::stepRealBeat() {
    // Lowered before use, so from 8 the waits between rings are 7, 6, 5 and then 4 frames, where
    // it stays.
    hitDelay_ = std::max(hitDelay_ - 1, 4);
    if (rings_.empty()) {
        hitDelay_ = 8;
        reduceEfxCounter();
        return;
    }
    CtlGridMap* map = CtlGridMap::getInstance();
    for (const engine::Vec2& pos : rings_.front()) {
        map->honeyEffect(firstCell_, pos);
        beatObj(pos, kNoHitPos);
    }
    rings_.pop_front();
    scheduleOnce([this](float) { stepRealBeat(); }, static_cast<float>(hitDelay_) * kFrame, "stepRealBeat");
}

void EfxRainbowLightKillAll::lyGameShake() {
    IG_TileMap* view = M3GVar::_IG_TileMap;
    if (view == nullptr) return;
    QCoreLayer* layer = QCoreLayer::Layer("efxCrush_L_KillAll_sy.ccbi");
    if (layer == nullptr) return;
    // The layer serves only as the source of the motion and is not added to the scene; the board
    // view itself runs the action, built around its current position.
    if (engine::Action* action = layer->getNodeAniByName("in", "moveNd", view->getPosition())) view->runAction(action);
}
