/*
 * Sweeps a band three cells wide from the swapped pair out to both edges of the board, with axis_
 * turning the same code into rows or columns. start sets up the pictures and two timers, one for
 * blast with its animation and particles, one for the repeated step that hits the cells. The two
 * finish independently: step gives up the effect counter once both sides are off the board, and
 * the end of the band animation calls finishAni.
 */
#include "Match3-Class/Efx/EfxCandyBigCross.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Efx/EfxCandySwapShow.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"

namespace {

constexpr const char* kStepKey = "SCHEDULE_KEY_EfX_CANDY_BIG_CROSS";
constexpr float kParticleDelay = 0.0667f;
constexpr int kHeads = 6;

std::string headName(int i) { return "tou" + std::to_string(i); }

}  // namespace

void EfxCandyBigCross::start(const s_candy_mes& first, const s_candy_mes& second) {
    efxLevel_ = EFX_LEVEL_1;
    if (M3GVar::_lyGame) M3GVar::_lyGame->shakePlay(axis_.shake);
    first_ = first;
    second_ = second;
    originPos_ = engine::Vec2(first.x, first.y);
    color_ = static_cast<CANDY_COLOR>(first.color);
    setPosition(CtlGridMap::getInstance()->getGridPosition(originPos_));

    // The stripe can be either of the two swapped pieces, so its type decides whose colour the
    // band takes.
    bandColor_ = first.type == axis_.stripeKind ? first.color : second.color;
    band_ = CtlGamePool::getInstance()->getLayoutLayer(axis_.bandPrefix + std::to_string(bandColor_) + ".ccbi", false);
    if (band_) addChild(band_);
    swap_ = EfxCandySwapShow::play(this, "efxCrush_L_move3.ccbi", dir_, first_, second_);
    if (band_) band_->iPlayAnim("in");
    scheduleOnce([this](float) { blast(); }, 0.25f, axis_.blastKey);
    scheduleOnce([this](float) { schedule([this](float) { step(); }, stepInterval_, kStepKey); }, 0.2f,
                 axis_.stepStartKey);
}

void EfxCandyBigCross::blast() {
    auto finish = [this](float) {
        if (band_) {
            for (int i = 1; i <= kHeads; ++i) {
                // Particles were added under the heads, so they are cleared before the band layer
                // leaves.
                if (engine::Node* head = band_->getByName(headName(i))) head->removeAllChildren();
            }
            band_->removeFromParent();
            band_ = nullptr;
        }
        if (swap_) {
            swap_->removeFromParent();
            swap_ = nullptr;
        }
        finishAni();
    };
    if (band_ == nullptr) {
        // Without a band no animation end would come, so a timer runs finish and the swap layer is
        // still removed.
        scheduleOnce(finish, 0, "aabbc");
        return;
    }
    band_->iPlayAnim("blast", finish, "aabbc");
    for (int i = 1; i <= kHeads; ++i) {
        engine::Node* head = band_->getByName(headName(i));
        if (head == nullptr) continue;
        const int colour = bandColor_;
        // The number at the end keeps the keys of the six timers apart.
        scheduleOnce([head, colour](float) { ParticleTool::playBigHVParticle(head, colour); }, kParticleDelay,
                     axis_.particleKey + std::to_string(i));
    }
}

void EfxCandyBigCross::nudge(const engine::Vec2& cell, const engine::Vec2& offset) {
    if (M3GVar::_lyGame) M3GVar::_lyGame->candyMoveActionBySpe(cell, offset, ignorePlayMoveAction_, true);
}

void EfxCandyBigCross::hitLine(const engine::Vec2& middle, const engine::Vec2& towardCentre) {
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 cells[] = {middle - axis_.across, middle, middle + axis_.across};
    // Honey spreads to all three cells before the first of them is hit.
    for (const engine::Vec2& cell : cells) map->honeyEffect(cell + towardCentre, cell);
    for (const engine::Vec2& cell : cells) beatObj(cell, originPos_);
    nudge(middle - axis_.across * 2, axis_.pushLow);
    nudge(middle + axis_.across * 2, axis_.pushHigh);
}

void EfxCandyBigCross::step() {
    IG_TileMap* view = M3GVar::_IG_TileMap;
    const bool horizontal = axis_.along.x != 0;
    const float origin = horizontal ? originPos_.x : originPos_.y;
    const float low = view ? static_cast<float>(horizontal ? view->getMapMinX() : view->getMapMinY()) : 0;
    // Without a map view the sweep runs over columns 0 to 8 or rows 0 to 9.
    const float high = view ? static_cast<float>(horizontal ? view->getMapMaxX() : view->getMapMaxY()) : (horizontal ? 8 : 9);
    const float d = static_cast<float>(distance_);
    // hitLine starts one line away from the centre, so the centre line's two side cells are dealt
    // with here, once. For a horizontal band around (4, 4) these are (4, 3) and (4, 5), and the
    // pieces at (4, 2) and (4, 6) are nudged.
    if (distance_ == 1) {
        CtlGridMap* map = CtlGridMap::getInstance();
        map->honeyEffect(originPos_, originPos_ - axis_.across);
        map->honeyEffect(originPos_, originPos_ + axis_.across);
        beatObj(originPos_ - axis_.across, originPos_);
        beatObj(originPos_ + axis_.across, originPos_);
        nudge(originPos_ - axis_.across * 2, axis_.pushLow);
        nudge(originPos_ + axis_.across * 2, axis_.pushHigh);
    }
    // Each side stops at its own edge. From column 2 on a board of columns 0 to 8, the left side
    // ends at distance 2 and the right at 6; the step at distance 7 finds neither and ends the
    // sweep.
    const bool before = origin - d >= low;
    if (before) hitLine(originPos_ - axis_.along * d, axis_.along);
    const bool after = origin + d <= high;
    if (after) hitLine(originPos_ + axis_.along * d, axis_.along * -1);
    if (!before && !after) {
        unschedule(kStepKey);
        CtlGridMap* map = CtlGridMap::getInstance();
        // The swapped cells are emptied only now, after the last line has been hit.
        map->setState({first_.x, first_.y}, GRID_STATE_EMPTY);
        map->setState({second_.x, second_.y}, GRID_STATE_EMPTY);
        reduceEfxCounter();
    }
    ++distance_;
}
