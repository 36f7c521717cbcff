/*
 * Runs two independent strands from start. The picture strand shows the swap, then the beams, and
 * ends in finishAni; the hitting strand repeats step with a growing distance_ and ends in
 * reduceEfxCounter. The node leaves when both have reported, whichever is last. The swap direction
 * must be set before start, which reads it at once for the swap animation.
 */
#include "Match3-Class/Efx/EfxCandySmallCross.h"

#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Efx/EfxCandySwapShow.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"

namespace {

constexpr const char* kStepKey = "SCHEDULE_KEY_EfX_CANDY_CROSS";
constexpr float kParticleDelay = 0.0667f;

// Takes off what hangs on the two heads, so that a beam doesn't leave with burst nodes still
// attached.
void clearHeads(QCoreLayer* beam) {
    for (const char* head : {"tou1", "tou2"}) {
        if (engine::Node* node = beam->getByName(head)) node->removeAllChildren();
    }
}

}  // namespace

void EfxCandySmallCross::start(const s_candy_mes& first, const s_candy_mes& second) {
    efxLevel_ = EFX_LEVEL_1;
    if (M3GVar::_lyGame) M3GVar::_lyGame->shakePlay(SHAKE_TYPE_CANDY2_3_3_2);
    first_ = first;
    second_ = second;
    originPos_ = engine::Vec2(first.x, first.y);
    color_ = static_cast<CANDY_COLOR>(first.color);
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_2x3.mp3", 100);
    setPosition(CtlGridMap::getInstance()->getGridPosition(originPos_));
    EfxCandySwapShow::play(this, "efxCrush_L_move3.ccbi", dir_, first_, second_);
    scheduleOnce([this](float) { addBeams(); }, 0.25f, "EfxCandyBigCrossHor_EndCircle");
    // The outer timer only delays the repeating one, whose first step comes a full period later:
    // with the default 1/12 s that is about 0.283 s after start, just after the beams appear at
    // 0.25 s.
    scheduleOnce([this](float) { schedule([this](float) { step(); }, stepInterval_, kStepKey); }, 0.2f,
                 "EfxCandyBigCrossHor_EndCircle1");
}

void EfxCandySmallCross::addBeams() {
    CtlGamePool* pool = CtlGamePool::getInstance();
    QCoreLayer* column = pool->getLayoutLayer("Candy_Die_3_" + std::to_string(first_.color) + ".ccbi", false);
    QCoreLayer* row = pool->getLayoutLayer("Candy_Die_2_" + std::to_string(second_.color) + ".ccbi", false);
    // Without both layouts the picture counts as ended, so the node can still leave once the
    // hitting is done.
    if (column == nullptr || row == nullptr) {
        finishAni();
        return;
    }
    addChild(column);
    addChild(row);
    const int firstColor = first_.color;
    const int secondColor = second_.color;
    scheduleOnce([column, row, firstColor, secondColor](float) {
        ParticleTool::playHVParticle(column->getByName("tou1"), column->getByName("tou2"), firstColor);
        ParticleTool::playHVParticle(row->getByName("tou1"), row->getByName("tou2"), secondColor);
    }, kParticleDelay, "_efxBigHV_play_particle");
    column->iPlayAnim("in copy");
    row->iPlayAnim("in copy");
    // The length of the column's timeline decides when both beams go, so a longer row timeline
    // would be cut short.
    row->scheduleOnce([this, column, row](float) {
        clearHeads(column);
        clearHeads(row);
        column->removeFromParent();
        row->removeFromParent();
        finishAni();
    }, column->iAnimTime("in copy"), "EfxCandySmallCross_addEfx");
}

// The honey call comes before the hit, so it sees the arm cell as it was before this step's hit.
void EfxCandySmallCross::hitArm(const engine::Vec2& cell, const engine::Vec2& honeyFrom) {
    CtlGridMap::getInstance()->honeyEffect(honeyFrom, cell);
    beatObj(cell, kNoHitPos);
}

void EfxCandySmallCross::nudge(const engine::Vec2& cell, const engine::Vec2& offset) {
    if (M3GVar::_lyGame) M3GVar::_lyGame->candyMoveActionBySpe(cell, offset, ignorePlayMoveAction_, true);
}

// The arms stop one by one at the board's edges. With columns 0 to 8, rows 0 to 9 and the centre
// at (2, 7), up reaches distance 7, down 2, left 2 and right 6; at distance 8 all four miss and
// the hitting ends. The centre itself is not hit, because distance_ starts at 1.
void EfxCandySmallCross::step() {
    IG_TileMap* view = M3GVar::_IG_TileMap;
    const float minX = view ? static_cast<float>(view->getMapMinX()) : 0;
    const float maxX = view ? static_cast<float>(view->getMapMaxX()) : 8;
    const float minY = view ? static_cast<float>(view->getMapMinY()) : 0;
    const float maxY = view ? static_cast<float>(view->getMapMaxY()) : 9;
    const float x = originPos_.x;
    const float y = originPos_.y;
    const float d = static_cast<float>(distance_);
    const bool firstStep = distance_ == 1;
    // Board points grow upwards and row 0 is the top row: every nudge moves a piece away from the
    // arm beside it; on the first step the centre's diagonal neighbours move away diagonally.
    const bool up = y - d >= minY;
    if (up) {
        hitArm({x, y - d}, {x, y - d + 1});
        nudge({x + 1, y - d}, firstStep ? engine::Vec2(20, 20) : engine::Vec2(20, 0));
        nudge({x - 1, y - d}, firstStep ? engine::Vec2(-20, 20) : engine::Vec2(-20, 0));
    }
    const bool down = y + d <= maxY;
    if (down) {
        hitArm({x, y + d}, {x, y + d - 1});
        nudge({x + 1, y + d}, firstStep ? engine::Vec2(20, -20) : engine::Vec2(20, 0));
        nudge({x - 1, y + d}, firstStep ? engine::Vec2(-20, -20) : engine::Vec2(-20, 0));
    }
    const bool left = x - d >= minX;
    if (left) {
        hitArm({x - d, y}, {x - d + 1, y});
        // At distance 1 these are the centre's diagonal neighbours, which the up and down arms
        // have already nudged.
        if (!firstStep) {
            nudge({x - d, y + 1}, {0, -20});
            nudge({x - d, y - 1}, {0, 20});
        }
    }
    const bool right = x + d <= maxX;
    if (right) {
        hitArm({x + d, y}, {x + d - 1, y});
        if (!firstStep) {
            nudge({x + d, y + 1}, {0, -20});
            nudge({x + d, y - 1}, {0, 20});
        }
    }
    // The timer has to stop here, or each later period would report the end again. The cells of
    // both swapped pieces are set empty only now, after the longest arm has run out.
    if (!up && !down && !left && !right) {
        unschedule(kStepKey);
        CtlGridMap* map = CtlGridMap::getInstance();
        map->setState({first_.x, first_.y}, GRID_STATE_EMPTY);
        map->setState({second_.x, second_.y}, GRID_STATE_EMPTY);
        reduceEfxCounter();
    }
    ++distance_;
}
