/*
 * Runs a closed box over four cells that a hit opens, that then gives up one stored candy per
 * cell, and that breaks once all four are spent. Hits enter at beatSelf: while the box is closed
 * they end up in open() on the corner-1 piece, which sets the open flag on the whole block after a
 * delay; from then on strike() and freeCompartment() work cell by cell. The pieces keep no
 * pointers to each other and find their block through the grid, so corner 1 must stand there with
 * its layout built before initIceCandy can fill a compartment. A freed candy enters the grid only
 * when it lands.
 */
#include "Match3-Class/Candy/GameCandy13.h"

#include <cmath>
#include <string>
#include <vector>

#include "Match3-Class/Candy/BlockCorner.h"
#include "Match3-Class/Candy/GameCandyFactory.h"
#include "Match3-Class/Candy/PieceBurst.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/GL.h"
#include "engine/scene/MotionStreak.h"

namespace {

constexpr int kSoundInterval = 100;
constexpr int kOverlayZOrder = 900;
// One above the order given to the streak, so the flying candy is drawn over its own trail of
// light.
constexpr int kFlyingZOrder = 901;
constexpr CANDY_TYPE kBoxKind = static_cast<CANDY_TYPE>(13);
constexpr int32_t kPenguinKind = 11;
const engine::Vec2 kNoCell(-1, -1);

constexpr float kJumpHeight = 100;
// The two scale times add up to the 0.35 seconds that jumpOut subtracts from the flight for its
// delay; if either changes, that figure must change with it.
constexpr float kScaleUpSeconds = 0.2f;
constexpr float kScaleDownSeconds = 0.15f;
constexpr float kStreakFade = 0.3f;
constexpr float kStreakMinSegment = 5.0f;
constexpr float kStreakStroke = 80.0f;
constexpr float kStreakLife = 2.0f;

// Accepts null, so callers can pass on a layout that did not load.
void playOnceAndLeave(QCoreLayer* layer, const char* timeline) {
    if (layer != nullptr) layer->iPlayAnimOnce(timeline);
}

}  // namespace

void GameCandy13::initUI() {
    corner_ = data_ + 1;
    // Corners 2 to 4 stop here with both layer pointers null, which is why playInAni does nothing
    // for them.
    if (corner_ != 1) return;
    main_ = layoutLayerOrEmpty("Candy_Init_13.ccbi");
    if (main_ != nullptr) {
        main_->setPosition(BlockCorner::centreOffset(1));
        addChild(main_);
        main_->iPlayAnim("init");
    }
    openOverlay_ = layoutLayerOrEmpty("Candy_Open_12.ccbi");
    if (openOverlay_ != nullptr) {
        if (IG_TileMap* view = M3GVar::_IG_TileMap) view->addChildToLyCandy(openOverlay_, kOverlayZOrder);
        // The overlay hangs on the piece layer and needs the cell centre added; main_ is a child
        // of this piece and takes the offset alone.
        openOverlay_->setPosition(cellCentre() + BlockCorner::centreOffset(1));
        openOverlay_->setVisible(false);
    }
}

// The box is not faded in with the board: corner 1 shows its overlay instead.
void GameCandy13::playInAni(float) {
    if (openOverlay_ != nullptr) openOverlay_->setVisible(true);
}

int32_t GameCandy13::getMyBeatScore() { return 100; }

engine::Vec2 GameCandy13::cornerOneCell() const { return BlockCorner::cornerOneCell(logicPos_, corner_); }

engine::Vec2 GameCandy13::getXBeatPos() { return cellCentre() + BlockCorner::centreOffset(corner_); }

// Looks the pieces up afresh on each call, so the answer follows the grid as it is now. Slot 0 is
// the corner-1 piece. The kind test is what makes the static_cast valid, and callers must expect
// null slots; breakBox may skip the test only because it is called after all four were found.
std::array<GameCandy13*, 4> GameCandy13::blockPieces() const {
    std::array<GameCandy13*, 4> pieces{};
    const std::array<engine::Vec2, 4> cells = BlockCorner::cells(cornerOneCell());
    for (size_t i = 0; i < cells.size(); ++i) {
        GameCandy* piece = CtlGridMap::getInstance()->getCandy(cells[i]);
        if (piece != nullptr && piece->getType() == kBoxKind) pieces[i] = static_cast<GameCandy13*>(piece);
    }
    return pieces;
}

// The piece at corner 3, for example, gets the layer "ice3" out of corner 1's layout. Null when
// corner 1 is not on the grid or its layout did not load.
QCoreLayer* GameCandy13::compartment() const {
    GameCandy13* first = blockPieces()[0];
    QCoreLayer* box = first != nullptr ? first->getLayoutNode() : nullptr;
    return box != nullptr ? box->getCoreLayer("ice" + std::to_string(corner_)) : nullptr;
}

void GameCandy13::initIceCandy(const s_candy_mes& message) {
    // Stored before the early returns, so getIceCandyMes() answers for an empty compartment (type
    // 0) too.
    ice_ = message;
    if (message.type == 0) return;
    GameCandy* picture = GameCandyFactory::createIcePicture(message);
    if (picture == nullptr) return;
    // The colour is read back from the picture, so the candy that jumpOut creates later has the
    // colour the player saw in the ice.
    ice_.color = picture->getColor();
    QCoreLayer* ice = compartment();
    engine::Node* holder = ice != nullptr ? ice->getByName("candyNd") : nullptr;
    if (holder == nullptr) {
        // A box layout without the compartment shows the picture on the piece itself.
        addChild(picture);
        return;
    }
    // Clearing first makes a second call replace the picture in the holder instead of stacking
    // another on it.
    holder->removeAllChildren();
    holder->addChild(picture);
}

void GameCandy13::beatSelf() {
    // open_ is each piece's own flag, but corner 1 sets it for the whole block, so hits on corners
    // 2 to 4 are passed on only until the opening delay has run.
    if (open_) {
        strike();
    } else if (corner_ != 1) {
        passHitToCornerOne();
    } else {
        open();
    }
}

void GameCandy13::passHitToCornerOne() {
    const engine::Vec2 one = cornerOneCell();
    // A missing box is only logged; the hit still goes to that cell.
    if (blockPieces()[0] == nullptr) {
        engine::Log::format(engine::LogLevel::Warning, "GameCandy13",
                            "ice box cell (%g, %g) has no box at its corner-1 cell (%g, %g)", logicPos_.x, logicPos_.y,
                            one.x, one.y);
    }
    CtlGridMap::getInstance()->beat(one, false);
}

void GameCandy13::open() {
    if (main_ != nullptr) main_->iPlayAnim("beat");
    if (openOverlay_ != nullptr) {
        // Raised by one so that the opening plays above the overlays of other boxes, which rest at
        // the common order.
        openOverlay_->setLocalZOrder(openOverlay_->getLocalZOrder() + 1);
        openOverlay_->iPlayAnimOnce("beat");
        openOverlay_ = nullptr;  // it leaves the piece layer when its timeline ends
    }
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_12_13_open.mp3", kSoundInterval);
    CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_BUSY);
    scheduleOnce(
        [this](float) {
            // The block is looked up when the delay ends, not when the hit came, so only pieces
            // still standing there are opened. Just the corner-1 cell was made busy, so just that
            // one is set back.
            for (GameCandy13* piece : blockPieces()) {
                if (piece != nullptr) piece->openBox();
            }
            CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND);
        },
        kOpenSeconds, "GameCandy13_beatself1");
    playBoxOpeningSmoke(main_, cellCentre() + BlockCorner::centreOffset(1));
}

void GameCandy13::strike() {
    // Comes before the early return, so a repeated hit on a broken compartment also leaves its
    // cell standing.
    CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND);
    if (struck_) return;
    // Set at the hit and not after the delay: a second hit within kFreeSeconds would otherwise
    // schedule a second release of the same candy.
    struck_ = true;
    if (QCoreLayer* ice = compartment()) ice->iPlayAnim("out");
    scheduleOnce([this](float) { freeCompartment(); }, kFreeSeconds, "GameCandy13_beatself2");
}

void GameCandy13::freeCompartment() {
    // Set before the block is checked, so the last compartment counts itself. If three pieces are
    // already empty, this one completes the set and the box breaks now. A compartment that held
    // nothing also needs its own hit to count, and a null slot keeps the box from breaking.
    empty_ = true;
    if (QCoreLayer* ice = compartment()) {
        if (engine::Node* holder = ice->getByName("candyNd")) holder->removeAllChildren();
    }
    const std::array<GameCandy13*, 4> pieces = blockPieces();
    bool allEmpty = true;
    for (GameCandy13* piece : pieces) allEmpty = allEmpty && piece != nullptr && piece->isEmpty();
    // Breaking the box may take this piece off the scene: it stays alive until its candy is out.
    engine::RefPtr<GameCandy13> self(this);
    if (allEmpty) breakBox(pieces);
    if (ice_.type == 0) return;  // an empty compartment frees nothing
    const engine::Vec2 target = findTarPos();
    if (target == kNoCell) return;  // no plain candy to replace: the frozen candy is gone
    jumpOut(target);
}

// The four cells are empty at once; the pieces leave when the box's "out" timeline ends.
void GameCandy13::breakBox(const std::array<GameCandy13*, 4>& pieces) {
    // Needs four non-null pieces, which the check in freeCompartment ensures.
    GameCandy13* first = pieces[0];
    const engine::Vec2 centre = first->cellCentre() + BlockCorner::centreOffset(1);
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_12_13_broken.mp3", kSoundInterval);
    playPieceBurst("pt_candy_12_box_1", centre);
    playPieceBurst("pt_candy_12_box_2", centre);
    CtlGridMap* map = CtlGridMap::getInstance();
    // The callback holds a reference to each piece, so all four live until it has run, though the
    // grid no longer names them.
    std::vector<engine::RefPtr<GameCandy13>> held;
    for (GameCandy13* piece : pieces) {
        map->setState(piece->logicPos_, GRID_STATE_EMPTY);
        map->setCandy(piece->logicPos_, nullptr);
        held.emplace_back(piece);
    }
    auto removeAll = [held](float) {
        for (const auto& piece : held) piece->removeFromParent();
    };
    // Without a layout there is no timeline to wait for, so the pieces leave at once; the
    // reference held in freeCompartment keeps the calling piece alive through this.
    if (first->main_ == nullptr) {
        removeAll(0);
        return;
    }
    first->main_->iPlayAnim("out", removeAll, "remove2");
}

engine::Vec2 GameCandy13::findTarPos() const {
    IG_TileMap* view = M3GVar::_IG_TileMap;
    if (view == nullptr) return kNoCell;
    CtlGridMap* map = CtlGridMap::getInstance();
    const bool penguin = ice_.type == kPenguinKind;
    std::vector<engine::Vec2> found;
    for (int y = view->getMapMinY(); y <= view->getMapMaxY(); ++y) {
        // Rows are scanned by rising y. For a penguin in a box on row 4, one match in the rows up
        // to 4 ends the scan before row 5; with none, the scan goes on and stops after the first
        // later row that holds a match.
        if (penguin && static_cast<float>(y) > logicPos_.y && !found.empty()) break;
        for (int x = view->getMapMinX(); x <= view->getMapMaxX(); ++x) {
            const engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
            const CtlGrid* grid = map->getCtlGrid(cell);
            if (grid == nullptr || !grid->canFakeBeat() || grid->isTileLock()) continue;
            GameCandy* piece = grid->getCandy();
            if (piece != nullptr && piece->getType() == CANDY_TYPE_NORMAL) found.push_back(cell);
        }
    }
    if (found.empty()) return kNoCell;
    // Both bounds are inclusive: five cells give an index from 0 to 4. The empty case must be gone
    // by here, or the upper bound would be -1.
    return found[static_cast<size_t>(ZelUtil::randomInt(0, static_cast<int32_t>(found.size()) - 1))];
}

void GameCandy13::jumpOut(const engine::Vec2& target) {
    IG_TileMap* view = M3GVar::_IG_TileMap;
    if (view == nullptr) return;
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_13_ice_broken.mp3", kSoundInterval);
    GameCandy* candy = GameCandyFactory::createCandy(engine::Vec2(ice_.x, ice_.y), static_cast<CANDY_TYPE>(ice_.type),
                                                     static_cast<CANDY_COLOR>(ice_.color), ice_.data, false);
    // Leaves before the target is marked busy, so a failed creation does not block that cell.
    if (candy == nullptr) return;
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 from = cellCentre();
    const engine::Vec2 to = map->getGridPosition(target);
    // Read before the candy is lifted to the flying order; landing puts it back.
    const int restingZOrder = candy->getLocalZOrder();
    candy->setPosition(from);
    view->addChildToLyCandy(candy, restingZOrder);
    candy->setLocalZOrder(kFlyingZOrder);

    engine::RefPtr<engine::MotionStreak> streak(engine::MotionStreak::create(
        kStreakFade, kStreakMinSegment, kStreakStroke, engine::Color3B::WHITE, "streak_candy13.png"));
    if (streak != nullptr) {
        streak->setBlendFunc(engine::BlendFunc{GL_ONE, GL_ONE});
        streak->setPosition(from);
        view->addChildToLyCandy(streak.get(), kOverlayZOrder);
    }
    QCoreLayer* trail = layoutLayerOrEmpty("Candy_13_fei_xia.ccbi");
    if (trail != nullptr) candy->addChild(trail, -1);
    // Busy for the whole flight; the landing callback sets it back to standing.
    map->setState(target, GRID_STATE_BUSY);

    // A target 3 columns and 4 rows away is 5 cells off and takes 0.4 + 0.25 = 0.65 seconds.
    const float seconds = jumpSeconds(logicPos_.distance(target));
    engine::RefPtr<GameCandy> flying(candy);
    engine::RefPtr<QCoreLayer> trailHeld(trail);
    // Captures no this, because the box may break and its pieces be gone before the candy lands.
    // The references keep the candy, streak and trail alive until then.
    auto land = [flying, streak, trailHeld, target, restingZOrder] {
        CtlGridMap* grid = CtlGridMap::getInstance();
        if (streak != nullptr) {
            streak->setLocalZOrder(restingZOrder - 1);
            engine::MotionStreak* node = streak.get();
            // The streak stays for kStreakLife after landing so its tail can fade. The raw pointer
            // is enough here because the timer runs on the streak itself.
            node->scheduleOnce([node](float) { node->removeFromParent(); }, kStreakLife, "remove-streak");
        }
        flying->setLocalZOrder(restingZOrder);
        // The piece standing in the cell now, not the one that stood there at take-off, makes
        // way; it leaves the board without dying, so it leaves the colour tally too.
        if (GameCandy* replaced = grid->getCandy(target); replaced != nullptr && replaced != flying.get()) {
            if (replaced->hasColor() && !replaced->isUncounted()) {
                CtlSpawnRate::getInstance()->reduceExistColor(replaced->getColor());
            }
            replaced->removeSelf();
        }
        // Written after the old piece is removed, so the cell ends up naming the landed candy.
        grid->setCandy(target, flying.get());
        grid->setState(target, GRID_STATE_STAND);
        playOnceAndLeave(trailHeld.get(), "out");
        QCoreLayer* puff = layoutLayerOrEmpty("Candy_13_fei_shang.ccbi");
        if (puff != nullptr) {
            flying->addChild(puff);
            playOnceAndLeave(puff, "out");
        }
    };
    // Jump and scaling run side by side and last equally long: a flight of 0.65 seconds scales for
    // 0.2, waits 0.3 and shrinks for 0.15. The delay stays positive, since even distance 0 gives
    // 0.4 seconds. The landing runs after both.
    candy->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(seconds, to, kJumpHeight, 1),
                              engine::Sequence::create(engine::ScaleTo::create(kScaleUpSeconds, kJumpScale),
                                                       engine::DelayTime::create(seconds - 0.35f),
                                                       engine::ScaleTo::create(kScaleDownSeconds, kLandedScale))),
        engine::CallFunc::create(land)));
    // The streak is a sibling of the candy, not its child, so it needs the same jump to stay with
    // it.
    if (streak != nullptr) streak->runAction(engine::JumpTo::create(seconds, to, kJumpHeight, 1));
}
