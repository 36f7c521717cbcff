/*
 * Clears a line outwards from the origin, both ways at once, while a beam of the piece's colour
 * plays. The axis given by the subclass supplies the direction, the pushes and the timer keys, so
 * the code is the same for a row and a column. start sets off the beam, which ends in finishAni,
 * and the step timer, which ends in reduceEfxCounter; either may finish first. Flags that change
 * the look must be set before start, which reads them once.
 */
#include "Match3-Class/Efx/EfxCandySweep.h"

#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"

namespace {

constexpr float kParticleDelay = 0.0667f;

}  // namespace

void EfxCandySweep::start(const engine::Vec2& cell, CANDY_COLOR color) {
    // This hides the picture only: the sound, the timers and the hits go on.
    if (ignoreEfx_) setVisible(false);
    setPosition(CtlGridMap::getInstance()->getGridPosition(cell));
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_2.mp3", 100);
    originPos_ = cell;
    color_ = color;
    buildVisuals();
    // The first step runs one period after the start.
    schedule([this](float) { step(); }, stepInterval_, axis_.stepKey);
}

void EfxCandySweep::shakeBoard() {
    if (M3GVar::_lyGame) M3GVar::_lyGame->shakePlay(axis_.shake);
}

void EfxCandySweep::buildVisuals() {
    beam_ = CtlGamePool::getInstance()->getLayoutLayer(axis_.layoutPrefix + std::to_string(color_) + ".ccbi", false);
    if (beam_ == nullptr) {
        finishAni();
        return;
    }
    addChild(beam_);
    const float inTime = beam_->iAnimTime("in");
    const float inCopyTime = beam_->iAnimTime("in copy");
    float outDelay = 0;
    // If "in" lasts 0.3 s and "in copy" 0.5 s, a normal beam is removed at 0.8 s and its head
    // timer fires at 0.3 s. After an X flyer the removal comes at 0.5 s and the head timer has no
    // delay.
    float removalDelay = inTime + inCopyTime;
    if (color_ < CANDY_COLOR_1 || color_ > CANDY_COLOR_6) {
        // No beam of that colour: nothing plays, the heads and the removal still run.
    } else if (flyWithCandyX_) {
        // Where an X flyer landed the beam is already on its way.
        beam_->iPlayAnim("in copy");
        shakeBoard();
        removalDelay = inCopyTime;
    } else {
        beam_->iPlayAnim("in", [this](float) { shakeBoard(); }, axis_.inCopyKey);
        outDelay = inTime;
    }
    scheduleOnce(
        [this](float) {
            if (beam_ == nullptr) return;
            engine::Node* head1 = beam_->getByName("tou1");
            engine::Node* head2 = beam_->getByName("tou2");
            scheduleOnce([this, head1, head2](float) { ParticleTool::playHVParticle(head1, head2, color_); },
                         kParticleDelay, axis_.particleKey);
        },
        outDelay, axis_.outKey);
    beam_->scheduleOnce(
        [this](float) {
            for (const char* name : {"tou1", "tou2"}) {
                if (engine::Node* head = beam_->getByName(name)) head->removeAllChildren();
            }
            // The heads go with the beam: a burst still pending has nothing left to play on.
            unschedule(axis_.outKey);
            unschedule(axis_.particleKey);
            // The member is cleared before the beam leaves, so the null test in the head timer
            // holds from here on; the local copy does the removal.
            QCoreLayer* beam = beam_;
            beam_ = nullptr;
            beam->removeFromParent();
            finishAni();
        },
        removalDelay, axis_.addEfxKey);
}

void EfxCandySweep::step() {
    int low = 0;
    int high = axis_.along.x != 0 ? CtlGridMap::COLUMNS - 1 : CtlGridMap::ROWS - 1;
    if (IG_TileMap* view = M3GVar::_IG_TileMap) {
        low = axis_.along.x != 0 ? view->getMapMinX() : view->getMapMinY();
        high = axis_.along.x != 0 ? view->getMapMaxX() : view->getMapMaxY();
    }
    // Both sides are called before the results are joined: a direct || would skip the far side
    // whenever the near one hits.
    const bool before = hitAt(-distance_, low, high);
    const bool after = hitAt(distance_, low, high);
    if (distance_ == 1) nudgeSides(originPos_);
    // In a row of columns 0 to 8 with the origin at 2, distance 6 still hits column 8; distance 7
    // misses on both sides and ends the hitting.
    if (!before && !after) {
        unschedule(axis_.stepKey);
        reduceEfxCounter();
    }
    ++distance_;
}

// False means past the board's edge only. A missing cell inside the limits still counts as
// reached, so a gap doesn't end the sweep.
bool EfxCandySweep::hitAt(int signedDistance, int low, int high) {
    const engine::Vec2 cell = originPos_ + axis_.along * static_cast<float>(signedDistance);
    const float coordinate = axis_.along.x != 0 ? cell.x : cell.y;
    if (coordinate < static_cast<float>(low) || coordinate > static_cast<float>(high)) return false;
    // Honey spreads from the neighbour one step nearer the origin.
    const engine::Vec2 nearer = cell - axis_.along * static_cast<float>(signedDistance > 0 ? 1 : -1);
    // From column 5 at distance -3 the cell is column 2, and the honey comes from column 3.
    CtlGridMap::getInstance()->honeyEffect(nearer, cell);
    beatObj(cell, kNoHitPos);
    nudgeSides(cell);
    return true;
}

void EfxCandySweep::nudgeSides(const engine::Vec2& cell) {
    nudge(cell + axis_.sideBefore, axis_.pushBefore);
    nudge(cell + axis_.sideAfter, axis_.pushAfter);
}

void EfxCandySweep::nudge(const engine::Vec2& cell, const engine::Vec2& offset) {
    if (M3GVar::_lyGame) M3GVar::_lyGame->candyMoveActionBySpe(cell, offset, ignorePlayMoveAction_, false);
}
