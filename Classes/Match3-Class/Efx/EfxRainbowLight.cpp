/*
 * Runs the rainbow effect as a chain of timers and callbacks. start collects the target cells and
 * reserves them, step takes one per tick, and showLight sends a beam whose driver calls doWork on
 * landing. Each target, hit or lost, lowers pendingBeams_, and only when that reaches 0 does
 * startClearing choose between clearAllAtOnce and beatOne. The queues of beams, drivers, glow
 * layers and pieces are filled while beams land and drained while clearing. Hitting ends with
 * reduceEfxCounter and the circle's exit with finishAni, each on its own path.
 */
#include "Match3-Class/Efx/EfxRainbowLight.h"

#include <cmath>
#include <string>

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Efx/CensLaser.h"
#include "Match3-Class/Efx/LaserSprite.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/VeeConfig.h"
#include "engine/actions/Actions.h"

namespace {

constexpr const char* kFireKey = "SCHEDULE_KEY_EfX_CANDY_RAINBOW";
constexpr const char* kBeatKey = "beatCandy";
constexpr const char* kCircleFile = "Candy_Die_6_circle.ccbi";
constexpr const char* kHitFile = "Candy_Die_6_candy_hit.ccbi";
// The far end of every beam starts this far above the rainbow's centre.
const engine::Vec2 kBeamStart(0, 30);
constexpr float kGlowEnd = 0.13333334f;

bool hasShine(int32_t kind) {
    for (int32_t i = 0; i < rainbow_math_candyshine_array_len(); ++i) {
        if (RAINBOW_MATH_CANDYSHINE_ARRAY[i] == kind) return true;
    }
    return false;
}

// A missing layer gives a null motion, so callers test the motion and not the layer.
engine::Action* retainedOrNull(QCoreLayer* layer, const char* timeline, const engine::Vec2& at) {
    return layer ? layer->getNodeAniByName(timeline, "ndAni", at) : nullptr;
}

}  // namespace

EfxRainbowLight::~EfxRainbowLight() { dropDrivers(); }

void EfxRainbowLight::dropDrivers() {
    // The drivers live on the effect layer, beyond this node: they must not outlive their beams.
    for (auto& driver : drivers_) {
        // drivers_ holds a reference to each driver, so it stays valid through both calls even
        // after its parent lets go; the clear below drops that reference.
        driver->setLaser(nullptr);
        driver->removeFromParent();
    }
    drivers_.clear();
}

// Gives the direction in degrees clockwise from straight up, in the range 0 to 360, using
// whole-number offsets. From (0, 0), the point (3, 3) gives 45 and (-3, 0) gives 270, because acos
// alone cannot tell left from right and the sign comes from dx. A vertical line is handled apart,
// which also keeps two equal points from dividing by zero: they give 180. A target x of -1 is read
// as the point (0, 0).
float EfxRainbowLight::angleOfLine(engine::Vec2 from, engine::Vec2 to) {
    if (to.x == -1) to = engine::Vec2(0, 0);
    const int dx = static_cast<int>(to.x - from.x);
    const int dy = static_cast<int>(to.y - from.y);
    if (dx == 0) return dy < 1 ? 180.0f : 0.0f;
    const float length = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    float angle = radianToDegree(std::acos(static_cast<float>(dy) / length));
    if (dx < 1) angle = -angle;
    if (angle < 0) angle += 360;
    return angle;
}

// Tests and marks in one call, so a second call for the same cell returns true. Positions off the
// 9 by 10 board count as already checked and never reach the array. Cell (2, 3) maps to index 29,
// and the last cell (8, 9) to 89.
bool EfxRainbowLight::isCheckedPos(const engine::Vec2& cell) {
    if (cell.x < 0 || cell.x > 8 || cell.y < 0 || cell.y > 9) return true;
    bool& flag = checked_[static_cast<size_t>(cell.y) * 9 + static_cast<size_t>(cell.x)];
    const bool before = flag;
    flag = true;
    return before;
}

void EfxRainbowLight::start(const s_candy_mes& first, const s_candy_mes& second) {
    building::CtlSdkEvent::getInstance()->addUseSepCandyNum(CANDY_TYPE_RAINBOW);
    setLocalZOrder(ZORDER_IN_LYEFX_KILL_ALL);
    rainbow_ = first;
    originPos_ = engine::Vec2(first.x, first.y);
    color_ = static_cast<CANDY_COLOR>(second.color);
    CtlGridMap* map = CtlGridMap::getInstance();
    setPosition(map->getGridPosition(originPos_));
    checked_.fill(false);
    isCheckedPos(originPos_);

    const std::vector<engine::Vec2> cells = findMatchCandy();
    matched_.assign(cells.begin(), cells.end());
    // Counts targets not yet dealt with, unlike matched_, which shrinks as beams are fired. A beam
    // needs about a third of a second to land while new ones start every 0.1 s, so an empty
    // matched_ does not mean the last beam has arrived.
    pendingBeams_ = matched_.size();
    // Busy cells take no hit and no fake hit: no other effect reaches these pieces meanwhile.
    for (const engine::Vec2& cell : matched_) map->setState(cell, GRID_STATE_BUSY);

    if (!matched_.empty()) {
        addEfx();
        CtlAudioMgr::getInstance()->playEffect("sound_die_candy_6.mp3", 100);
        // The first timer only delays the start by 0.2 s; the repeating one it arms runs under
        // kFireKey, the key step uses to stop it.
        scheduleOnce([this](float) { schedule([this](float) { step(); }, 0.1f, kFireKey); }, 0.2f, "xfdfsf");
        return;
    }
    circle_ = CtlGamePool::getInstance()->getLayoutLayer(kCircleFile, false);
    if (circle_) addChild(circle_);
    // With no target, no clearing phase will follow, so the circle's exit has to report the end of
    // hitting as well.
    playCircleOut(true);
}

void EfxRainbowLight::addEfx() {
    circle_ = CtlGamePool::getInstance()->getLayoutLayer(kCircleFile, false);
    if (circle_ == nullptr) return;
    addChild(circle_);
    circle_->iPlayAnim("in");
}

// Plays the circle out, then frees the rainbow's cell and finishes the animation. endsHitting is
// true only when there was nothing to hit; otherwise clearAllAtOnce or beatOne calls
// reduceEfxCounter, and doing it here too would count the effect down twice.
void EfxRainbowLight::playCircleOut(bool endsHitting) {
    auto done = [this, endsHitting](float) {
        if (circle_) {
            circle_->removeFromParent();
            circle_ = nullptr;
        }
        if (rainbow_.x != -1) CtlGridMap::getInstance()->setState(engine::Vec2(rainbow_.x, rainbow_.y), GRID_STATE_EMPTY);
        if (endsHitting) reduceEfxCounter();
        finishAni();
    };
    if (circle_) {
        circle_->iPlayAnim("out", done, "_efxRainbowLight_out");
    } else {
        // Without a circle the same closing steps still have to run, or the rainbow's cell would
        // never be set to empty.
        scheduleOnce(done, 0, "_efxRainbowLight_out");
    }
}

std::vector<engine::Vec2> EfxRainbowLight::findMatchCandy() const {
    CtlGridMap* map = CtlGridMap::getInstance();
    std::vector<engine::Vec2> cells;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 9; ++x) {
            const engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
            CtlGrid* grid = map->getCtlGrid(cell);
            if (grid == nullptr || !grid->canFakeBeat()) continue;
            // A candy whose tile has a curtain is left out even when its colour matches.
            if (GameTile* tile = grid->getTile(); tile && tile->getObjCurtain()) continue;
            GameCandy* candy = grid->getCandy();
            if (candy && candy->getColor() == color_ && candy->isNormalCandyType()) cells.push_back(cell);
        }
    }
    return cells;
}

// Fires one beam per tick. The timer stops on the tick after the last cell was taken, so three
// targets use four ticks.
void EfxRainbowLight::step() {
    if (matched_.empty()) {
        unschedule(kFireKey);
        return;
    }
    const engine::Vec2 cell = matched_.front();
    matched_.pop_front();
    showLight(cell);
}

void EfxRainbowLight::showLight(const engine::Vec2& cell) {
    CtlGridMap* map = CtlGridMap::getInstance();
    // The candy may have gone since start picked its cell. The target must still be counted off,
    // otherwise pendingBeams_ would never reach 0 and clearing would not begin.
    if (map->getCandy(cell) == nullptr) {
        --pendingBeams_;
        checkCountNum();
        return;
    }
    // The target relative to the rainbow: a rainbow at (100, 200) and a candy at (150, 260) give
    // (50, 60). The hidden driver jumps from kBeamStart to this offset, although its parent is the
    // effect layer and not this node.
    const engine::Vec2 d = map->getGridPosition(cell) - map->getGridPosition(originPos_);
    // Every beam gets a holder of its own, because clearing removes a beam by removing its parent;
    // a shared holder would take all beams away at once.
    engine::Node* holder = engine::Node::create();
    addChild(holder, -1);
    CensLaser* beam = CensLaser::create();
    beam->init();
    beam->setLocalZOrder(1);
    beam->setStart(kBeamStart);
    beam->setEnd(kBeamStart);
    beams_.push_back(beam);
    holder->addChild(beam);
    if (circle_) circle_->setLocalZOrder(1);

    LaserSprite* driver = LaserSprite::create(beam);
    if (M3GVar::_lyGame && M3GVar::_lyGame->getLyEfx()) M3GVar::_lyGame->getLyEfx()->addChild(driver, 2);
    driver->setPosition(kBeamStart);
    driver->setVisible(false);
    driver->scheduleUpdate();
    drivers_.push_back(driver);

    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_6_2.mp3", 0);
    // The jump takes 0.2333 s and the pause 0.1 s, so doWork runs about 0.333 s after the beam was
    // fired.
    driver->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::JumpTo::create(0.23333333f, d, 0, 1), 1), engine::DelayTime::create(0.1f),
        engine::CallFunc::create([this, beam, cell] {
            beam->startFadeOut();
            doWork(cell);
        })));
}

void EfxRainbowLight::doWork(const engine::Vec2& cell) {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* grid = map->getCtlGrid(cell);
    GameCandy* candy = map->getCandy(cell);
    if (candy && grid && grid->isTileLock()) {
        // The lock takes a plain hit; nothing is marked.
        map->setState(cell, GRID_STATE_STAND);
        map->beat(cell, false);
    } else if (candy) {
        showMark(convertMarked(candy, cell), cell);
    }
    --pendingBeams_;
    checkCountNum();
}

// Replaces a plain candy by the special that belongs to the effect type and returns the piece to
// mark; candies that are already special, and the plain-partner effect, pass through unchanged.
// For the stripe type the direction is drawn anew for every candy.
GameCandy* EfxRainbowLight::convertMarked(GameCandy* candy, const engine::Vec2& cell) {
    if (candy->getType() != CANDY_TYPE_NORMAL || M3GVar::_IG_TileMap == nullptr) return candy;
    CANDY_TYPE kind = CANDY_TYPE_NONE;
    switch (efxType_) {
        case EFX_TYPE_RAINBOW_BOMB: kind = CANDY_TYPE_BOMB; break;
        case EFX_TYPE_RAINBOW_X: kind = CANDY_TYPE_X; break;
        case EFX_TYPE_RAINBOW_HV: kind = static_cast<CANDY_TYPE>(ZelUtil::randomInt(CANDY_TYPE_HOR, CANDY_TYPE_VER)); break;
        default: return candy;
    }
    // Read before removeSelf, since the new piece must take over the colour of the one being
    // removed.
    const CANDY_COLOR color = candy->getColor();
    candy->removeSelf();
    GameCandy* special = M3GVar::_IG_TileMap->createCandy(cell, kind, color, 0);
    building::CtlSdkEvent::getInstance()->addCreatSpeCandyNum(kind);
    return special ? special : candy;
}

void EfxRainbowLight::showMark(GameCandy* piece, const engine::Vec2& cell) {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGamePool* pool = CtlGamePool::getInstance();
    LyGame* game = M3GVar::_lyGame;
    const engine::Vec2 at = map->getGridPosition(cell);
    const int32_t kind = piece->getType();
    const std::string colour = std::to_string(piece->getColor());

    QCoreLayer* shine = nullptr;
    if (kind == CANDY_TYPE_NORMAL && efxType_ == EFX_TYPE_RAINBOW_CANDY) {
        shine = pool->getLayoutLayer("Candy_Die_1_" + colour + "_1.ccbi", false);
    } else if (hasShine(kind)) {
        shine = pool->getLayoutLayer("Candy_Init_" + std::to_string(kind) + "_" + colour + "_1.ccbi", false);
    }
    QCoreLayer* hit = pool->getLayoutLayer(kHitFile, false);
    if (shine && game) {
        shine->setPosition(at);
        shine->iPlayAnim("cai");
        game->addChildToLyEfx(shine, ZORDER_IN_LYEFX_RAINBOW_HIT);
        shineLayers_.push_back(shine);
    }
    if (hit) {
        hit->setPosition(at);
        hit->iPlayAnim("guang1");
    }
    map->honeyEffect(originPos_, cell);
    // Queued before the early return below, so a piece without a glow layer is still cleared
    // later.
    hitPieces_.push_back(piece);
    if (hit == nullptr || game == nullptr) return;

    const engine::Vec2 piecePos = piece->getPosition();
    // Three pairs, for the piece, the hit layer and the shine layer in that order. The even entry
    // of a pair plays once and the odd one is repeated afterwards.
    engine::RefPtr<engine::Action> motions[6];
    const char* names[6] = {"init", "init copy", "init", "init copy", "init", "init copy"};
    for (int i = 0; i < 6; ++i) motions[i] = retainedOrNull(hit, names[i], piecePos);
    game->addChildToLyEfx(hit, ZORDER_IN_LYEFX_RAINBOW_HIT);
    hitLayers_.push_back(hit);

    if (motions[1].get() == nullptr) {
        if (motions[0].get()) piece->runAction(motions[0].get());
    } else if (auto* init = dynamic_cast<engine::FiniteTimeAction*>(motions[0].get())) {
        engine::RefPtr<engine::Action> pieceLoop = motions[1], hitLoop = motions[3], shineLoop = motions[5];
        // The callback below runs later, so it holds references to the nodes and loops; raw
        // pointers could dangle if a layer were removed first.
        engine::RefPtr<engine::Node> pieceRef = piece, hitRef = hit, shineRef = shine;
        auto loop = [](engine::Node* node, engine::Action* motion) {
            if (node == nullptr) return;
            if (auto* interval = dynamic_cast<engine::ActionInterval*>(motion)) {
                node->runAction(engine::RepeatForever::create(interval));
            }
        };
        // The end of the piece's own opening motion starts all three loops together. The opening
        // motions of the two layers are started separately below.
        piece->runAction(engine::Sequence::create(init, engine::CallFunc::create([=] {
            loop(pieceRef.get(), pieceLoop.get());
            loop(hitRef.get(), hitLoop.get());
            loop(shineRef.get(), shineLoop.get());
        })));
    }
    if (motions[2].get()) hit->runAction(motions[2].get());
    if (shine && motions[4].get()) shine->runAction(motions[4].get());
}

// Called after each decrement, so only the last target gets through and clearing is scheduled
// once.
void EfxRainbowLight::checkCountNum() {
    if (pendingBeams_ != 0) return;
    scheduleOnce([this](float) { startClearing(); }, 0.21666668f, "xfdsfsdfsdfds");
}

void EfxRainbowLight::startClearing() {
    playCircleOut(false);
    if (efxType_ == EFX_TYPE_RAINBOW_CANDY) {
        clearAllAtOnce();
        return;
    }
    efxLevel_ = EFX_LEVEL_0;
    schedule([this](float) { beatOne(); }, VeeConfig::_rainbowBeat, kBeatKey);
}

void EfxRainbowLight::clearAllAtOnce() {
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_6_1.mp3", 100);
    efxLevel_ = EFX_LEVEL_1;
    // The loop removes the holders, which own the beams in the node tree; the raw pointers in
    // beams_ are useless afterwards and are dropped at once.
    for (CensLaser* beam : beams_) beam->getParent()->removeFromParent();
    beams_.clear();
    dropDrivers();
    for (size_t i = 0; i < hitLayers_.size(); ++i) {
        QCoreLayer* hit = hitLayers_[i];
        // Not every marked piece has a shine layer, so this queue can be shorter than hitLayers_.
        QCoreLayer* shine = i < shineLayers_.size() ? shineLayers_[i] : nullptr;
        hit->iPlayAnim("guang3", [hit, shine](float) {
            hit->removeFromParent();
            if (shine) shine->removeFromParent();
        }, "guang3_end1");
    }
    hitLayers_.clear();
    shineLayers_.clear();
    scheduleOnce([this](float) {
        while (!hitPieces_.empty()) {
            // The reference keeps the piece alive after it leaves the queue, while clearHitPiece
            // hits it and may cause its removal.
            engine::RefPtr<GameCandy> piece = hitPieces_.front();
            hitPieces_.pop_front();
            clearHitPiece(piece.get());
        }
        reduceEfxCounter();
    }, kGlowEnd, "guang3_end_1");
}

void EfxRainbowLight::beatOne() {
    // The number of beams sets the number of beats. Locked candies had a beam but left no piece,
    // so with five beams and one lock the fifth beat removes a beam and finds hitPieces_ empty.
    // One further call then stops the timer and ends the hitting.
    if (beams_.empty()) {
        unschedule(kBeatKey);
        reduceEfxCounter();
        return;
    }
    if (!drivers_.empty()) {
        drivers_.front()->setLaser(nullptr);
        drivers_.front()->removeFromParent();
        drivers_.pop_front();
    }
    beams_.front()->getParent()->removeFromParent();
    beams_.pop_front();
    if (!hitLayers_.empty()) {
        QCoreLayer* hit = hitLayers_.front();
        hitLayers_.pop_front();
        hit->iPlayAnim("guang3", [hit](float) { hit->removeFromParent(); }, "guang3_end2");
    }
    if (!shineLayers_.empty()) {
        QCoreLayer* shine = shineLayers_.front();
        shineLayers_.pop_front();
        shine->scheduleOnce([shine](float) { shine->removeFromParent(); }, kGlowEnd, "efx_candy_remove_after_guang3");
    }
    if (!hitPieces_.empty()) {
        engine::RefPtr<GameCandy> piece = hitPieces_.front();
        hitPieces_.pop_front();
        clearHitPiece(piece.get());
    }
}

// Undoes what marking did before the real hit: the looping motion is stopped, position and scale
// are restored, and the cell goes from busy back to standing. The order matters, as beatObj comes
// last and must find the cell in its normal state.
void EfxRainbowLight::clearHitPiece(GameCandy* piece) {
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 cell = piece->getLogicPos();
    piece->stopAllActions();
    piece->setPosition(map->getGridPosition(cell));
    piece->setScale(1);
    map->setState(cell, GRID_STATE_STAND);
    if (CtlGrid* grid = map->getCtlGrid(cell)) grid->setNeedBeatNaber();
    beatObj(cell, kNoHitPos);
}
