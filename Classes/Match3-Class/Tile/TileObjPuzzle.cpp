/*
 * Runs a puzzle slot from empty to filled to broken. beatByCandy27() marks the slot filled and
 * launches a piece and its shadow in the effect layer; startFlight() makes them jump to the slot,
 * and land() counts the goal and moves the piece into the slot's layout. A later beat() plays the
 * "out" animation, holds the cell busy for part of it, then restores its state and removes the
 * slot. Since these steps run in delayed callbacks, they hold references to the slot.
 */
#include "Match3-Class/Tile/TileObjPuzzle.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/Sequence.h"

namespace {

constexpr int kZOrder = 101;
constexpr int kSoundInterval = 100;
constexpr float kJumpSeconds = 0.6666667f;
constexpr float kJumpEase = 1.8f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kPieceFadeSeconds = 0.5833334f;
constexpr float kParticleSeconds = 4.0f;

// A cell without a grid counts as holding no puzzle, which lets callers ask about neighbours past
// the board's edge.
bool holdsPuzzle(const engine::Vec2& cell) {
    CtlGrid* grid = CtlGridMap::getInstance()->getCtlGrid(cell);
    return grid != nullptr && grid->isTilePuzzle();
}

engine::Node* effectLayer() { return M3GVar::_lyGame != nullptr ? M3GVar::_lyGame->getLyEfx() : nullptr; }

}  // namespace

void TileObjPuzzle::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    objType_ = TYPE_PUZZLE;
    puzzleState_ = STATE_EMPTY;
    placeInCandyLayer(kZOrder);
    slot_ = layoutLayerOrEmpty("Tile_Init_Puzzle");
    if (slot_ == nullptr) return;
    slot_->iPlayAnim("init");
    addChild(slot_);
}

void TileObjPuzzle::setMemberVisible(const char* member, bool visible) {
    if (slot_ == nullptr) return;
    if (engine::Node* node = slot_->getByName(member)) node->setVisible(visible);
}

// The neighbours are read at the time of the call, so their puzzle tiles must already be in place.
void TileObjPuzzle::initLineUI() {
    setMemberVisible("nd_line1", holdsPuzzle(engine::Vec2(logicPos_.x, logicPos_.y - 1)));
    setMemberVisible("nd_line2", holdsPuzzle(engine::Vec2(logicPos_.x - 1, logicPos_.y)));
}

// With puzzles only above and to the right the name is "Tile_Fly_Puzzle_1100". The order of the
// array sets the order of the digits, so it must match the layout names.
std::string TileObjPuzzle::flyLayoutName(const engine::Vec2& cell) {
    const engine::Vec2 around[] = {{cell.x, cell.y - 1}, {cell.x + 1, cell.y}, {cell.x, cell.y + 1}, {cell.x - 1, cell.y}};
    std::string name = "Tile_Fly_Puzzle_";
    for (const engine::Vec2& next : around) name += holdsPuzzle(next) ? '1' : '0';
    return name;
}

void TileObjPuzzle::playParticles(const engine::Vec2& cell, const std::string& first, const std::string& second) {
    engine::Node* layer = effectLayer();
    QuorParticleSystemQuad* a = ParticleTool::getSingleCustomParticle(first + ".json", first + ".png");
    QuorParticleSystemQuad* b = ParticleTool::getSingleCustomParticle(second + ".json", second + ".png");
    if (a == nullptr || b == nullptr || layer == nullptr) return;
    const engine::Vec2 at = CtlGridMap::getInstance()->getGridPosition(cell);
    for (QuorParticleSystemQuad* system : {a, b}) {
        layer->addChild(system);
        system->setPosition(at);
    }
    // One timer on the first system removes both. The second is held by reference so that it still
    // exists when the timer fires; the first goes last because the timer belongs to it.
    engine::RefPtr<engine::Node> held(b);
    a->scheduleOnce(
        [a, held](float) {
            held->removeFromParent();
            a->removeFromParent();
        },
        kParticleSeconds, "tP1-remove");
}

void TileObjPuzzle::beatByCandy27(const engine::Vec2& carrierCell, std::function<void()> onFilled) {
    // A slot that already has its piece, or has one on the way, ignores the call, and onFilled is
    // not run.
    if (puzzleState_ != STATE_EMPTY) return;
    if (slot_ != nullptr) slot_->iPlayAnim("init copy");
    // Set before the flight starts, so a second carrier cannot send another piece meanwhile;
    // getPuzzleState() therefore says filled while the piece is still in the air.
    puzzleState_ = STATE_FILLED;

    const std::string flyName = flyLayoutName(logicPos_);
    QCoreLayer* piece = layoutLayerOrEmpty(flyName);
    // Piece and shadow are two copies of one layout playing different timelines; the piece is
    // added at order 1 to draw over its shadow.
    QCoreLayer* shadow = layoutLayerOrEmpty(flyName);
    engine::Node* layer = effectLayer();
    if (piece != nullptr && shadow != nullptr) {
        const engine::Vec2 from = CtlGridMap::getInstance()->getGridPosition(carrierCell);
        if (layer != nullptr) {
            layer->addChild(piece, 1);
            layer->addChild(shadow);
        }
        piece->setPosition(from);
        shadow->setPosition(from);
        shadow->iPlayAnim("init_s");
        engine::RefPtr<TileObjPuzzle> self(this);
        engine::RefPtr<QCoreLayer> heldShadow(shadow);
        piece->iPlayAnim(
            "init",
            [self, piece, heldShadow, carrierCell, onFilled](float) {
                self->startFlight(piece, heldShadow.get(), carrierCell, onFilled);
            },
            "fsdxxxx");
    } else {
        // With no layout to fly, the delivery is counted and the callback runs at once, so the
        // goal and the caller do not wait for a landing.
        countDeliveredPiece();
        if (onFilled) onFilled();
    }
    playParticles(carrierCell, "pt_candy_27_1_1", "pt_candy_27_1_2");
}

void TileObjPuzzle::startFlight(QCoreLayer* piece, QCoreLayer* shadow, const engine::Vec2& carrierCell,
                                std::function<void()> onFilled) {
    piece->iPlayAnim("fly");
    shadow->iPlayAnim("fly_s");
    const float cells = logicPos_.distance(carrierCell);
    // The jump grows with the distance in cells: a carrier 3 columns and 4 rows away is 5 cells
    // off, giving 25 * 5 + 25 = 150.
    const float height = 25 * cells + 25;
    // Builds a fresh action on each call, because one action instance cannot drive two nodes;
    // piece and shadow thus follow the same path in step.
    auto jump = [&] {
        return engine::EaseInOut::create(engine::JumpTo::create(kJumpSeconds, getPosition(), -height, 1), kJumpEase);
    };
    engine::RefPtr<TileObjPuzzle> self(this);
    engine::RefPtr<QCoreLayer> heldShadow(shadow);
    // The order matters: land() first, then the 0.2 s pause, then onFilled. The pause and the
    // callback still run on the piece after land() has given it a new parent.
    piece->runAction(engine::Sequence::create(
        jump(), engine::CallFunc::create([self, piece, heldShadow] { self->land(piece, heldShadow.get()); }),
        engine::DelayTime::create(kSettleSeconds), engine::CallFunc::create([onFilled] {
            if (onFilled) onFilled();
        })));
    shadow->runAction(jump());
}

// A carrier's piece that reaches its slot counts for a carrier goal at once (it has no flight).
void TileObjPuzzle::countDeliveredPiece() {
    CtlWinCondition::getInstance()->checkWinCandyCondition(static_cast<WIN_CANDY>(kCarrierGoalKind));
}

// The piece settles into the slot: seams off, the piece under the slot's picture.
void TileObjPuzzle::land(QCoreLayer* piece, QCoreLayer* shadow) {
    countDeliveredPiece();
    setMemberVisible("nd_line1", false);
    setMemberVisible("nd_line2", false);
    engine::Node* holder = slot_ != nullptr ? slot_->getByName("nd_puzzle") : nullptr;
    // If the layout has no "nd_puzzle" node, the piece hangs directly on the slot layer.
    if (holder == nullptr) holder = slot_;
    if (holder != nullptr) {
        piece->changeToOtherParent(holder);
        // Positions are relative to the parent, so after the move zero puts the piece at the
        // holder's origin.
        piece->setPosition(engine::Vec2(0, 0));
    }
    shadow->removeFromParent();
}

bool TileObjPuzzle::beat() {
    // Only this slot's own state is tested here, not that of the rest of its region.
    if (puzzleState_ == STATE_EMPTY) return false;
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_puzzle.mp3", kSoundInterval);
    CtlGridMap* map = CtlGridMap::getInstance();
    // Remembered before the cell turns busy, since this is the state given back later.
    const GRID_STATE before = map->getState(logicPos_);
    map->setState(logicPos_, GRID_STATE_BUSY);

    if (slot_ != nullptr) {
        const engine::Vec2 cell = logicPos_;
        const float outSeconds = slot_->iAnimTime("out");
        // The cell gets its state back before the slot leaves; when "out" is shorter than the
        // wait, the slot's removal gives it back so the cell never stays busy.
        auto restore = [cell, before] { CtlGridMap::getInstance()->setState(cell, before); };
        engine::RefPtr<TileObjPuzzle> self(this);
        slot_->iPlayAnim(
            "out",
            [self, restore](float) {
                // A timer still pending means the state has not been restored yet. Cancelling it
                // and restoring here keeps this to one time, so a state the cell received after
                // the timer ran is not overwritten.
                if (self->slot_->isScheduled("resetState")) {
                    self->slot_->unschedule("resetState");
                    restore();
                }
                self->removeFromParent();
            },
            "fsdxxxx");
        // The cell is released 0.45 s before "out" ends, but no sooner than 0.1 s: an "out" of 1 s
        // waits 0.55 s, one of 0.3 s waits 0.1 s. With an "out" of 0.05 s the animation's callback
        // comes first and restores the state.
        slot_->scheduleOnce([restore](float) { restore(); }, std::max(outSeconds - 0.45f, 0.1f), "resetState");
        if (engine::Node* picture = slot_->getByName("nd_puzzle")) picture->runAction(engine::FadeOut::create(kPieceFadeSeconds));
    } else {
        map->setState(logicPos_, before);
        removeFromParent();
    }
    if (GameTile* tile = map->getTile(logicPos_)) tile->reduceLockCount();
    return true;
}
