/*
 * Plays a two-by-two box of bottles that stands on the board as four pieces, of which only the
 * corner-1 piece has pictures and a hit counter. The other three pass their hits on to it. The
 * first hit opens the box, each later one breaks the bottle in the highest filled slot, and the
 * last bottle starts the removal of the whole block. bottles_ and designs_ are filled side by side
 * and share the slot index, which is also the value of data_ after the hit. Cell states go busy
 * during each step and are given back by timers.
 */
#include "Match3-Class/Candy/GameCandy12.h"

#include <array>
#include <cstdlib>

#include "Match3-Class/Candy/BlockCorner.h"
#include "Match3-Class/Candy/PieceBurst.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr int kSoundInterval = 100;
constexpr int kOverlayZOrder = 900;
const engine::Vec2 kToCentre(45, 45);

}  // namespace

const std::vector<std::string>& GameCandy12::layoutNameArr() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> files;
        for (int i = 0; i < 10; ++i) files.push_back("Candy_12_pz_" + std::to_string(i) + ".ccbi");
        return files;
    }();
    return names;
}

// Ten bottle designs share five burst effects: designs 2 and 7 both give pt_candy_12_pz_2.
std::string GameCandy12::ptName(int32_t design) { return "pt_candy_12_pz_" + std::to_string(design % 5); }

// Each row names the design for slots 0 to 6, so it needs as many entries as indexPos has slots,
// and its values must stay within the ten layout names.
const std::vector<std::vector<int32_t>>& GameCandy12::nameIndexArr() {
    static const std::vector<std::vector<int32_t>> arrangements = {
        {2, 4, 2, 4, 6, 5, 8}, {4, 3, 1, 2, 6, 7, 9}, {2, 3, 4, 4, 6, 5, 8}};
    return arrangements;
}

const std::vector<engine::Vec2>& GameCandy12::indexPos() {
    static const std::vector<engine::Vec2> slots = {{-90, -34}, {-30, -34}, {30, -34}, {90, -34},
                                                    {-68, -14}, {0, -14},   {68, -14}};
    return slots;
}

void GameCandy12::initUI() {
    // The low three bits hold the corner and the rest the hits: 33 gives corner 33 & 7 = 1 and 33
    // >> 3 = 4 hits. The corner has to be read before the shift drops it.
    corner_ = data_ & 0x7;
    data_ >>= 3;
    // The other corners keep their shifted data_ but build no view, so their picture pointers and
    // bottle lists stay unused.
    if (corner_ != 1) return;
    if (data_ > kMaxHits) {
        // Seven bottles fill every slot; more would be read past the slot and design tables.
        engine::Log::format(engine::LogLevel::Warning, "GameCandy12", "bottle box at (%g, %g) with %d hits: read as %d",
                            logicPos_.x, logicPos_.y, data_.get(), kMaxHits);
        data_ = kMaxHits;
    }
    main_ = layoutLayerOrEmpty("Candy_Init_12.ccbi");
    if (main_ != nullptr) {
        main_->setPosition(kToCentre);
        addChild(main_);
        main_->iPlayAnim("init");
    }
    buildBottles();
    openOverlay_ = layoutLayerOrEmpty("Candy_Open_12.ccbi");
    if (openOverlay_ != nullptr) {
        if (IG_TileMap* view = M3GVar::_IG_TileMap) view->addChildToLyCandy(openOverlay_, kOverlayZOrder);
        // The overlay hangs on the board's candy layer, not on this piece, so it needs the cell's
        // board point added; main_ is a child and needs only the offset.
        openOverlay_->setPosition(cellCentre() + kToCentre);
        openOverlay_->setVisible(false);
    }
}

void GameCandy12::buildBottles() {
    const std::vector<int32_t>& arrangement = nameIndexArr()[static_cast<size_t>(std::rand() % 3)];
    // The bottles stand in the box's bottle node; a layout without one holds them itself.
    engine::Node* holder = main_ != nullptr ? main_->getCoreLayer("nd_pingzi") : nullptr;
    if (holder == nullptr) holder = main_ != nullptr ? static_cast<engine::Node*>(main_) : this;
    // One hit goes to opening the box, so there is one bottle fewer than hits: 4 hits fill slots
    // 0, 1 and 2, and 1 hit fills none.
    for (int32_t slot = 0; slot + 2 <= data_; ++slot) {
        const int32_t design = arrangement[static_cast<size_t>(slot)];
        QCoreLayer* bottle = layoutLayerOrEmpty(layoutNameArr()[static_cast<size_t>(design)]);
        if (bottle == nullptr) continue;
        holder->addChild(bottle);
        bottle->setPosition(indexPos()[static_cast<size_t>(slot)]);
        bottles_.push_back(bottle);
        designs_.push_back(design);
    }
}

// Takes the place of the base fade. The overlay was built hidden and is not a child of the piece,
// so it has to be shown here by hand; the corners without an overlay do nothing.
void GameCandy12::playInAni(float) {
    if (openOverlay_ != nullptr) openOverlay_->setVisible(true);
}

int32_t GameCandy12::getMyBeatScore() { return 100; }

engine::Vec2 GameCandy12::cornerOneCell() const { return BlockCorner::cornerOneCell(logicPos_, corner_); }

// All four corners give the same point, the middle of the block, so it does not matter which of
// them is aimed at.
engine::Vec2 GameCandy12::getXBeatPos() { return cellCentre() + BlockCorner::centreOffset(corner_); }

void GameCandy12::beatSelf() {
    CtlGridMap* map = CtlGridMap::getInstance();
    map->setState(logicPos_, GRID_STATE_STAND);
    if (corner_ != 1) {
        const engine::Vec2 one = cornerOneCell();
        GameCandy* first = map->getCandy(one);
        if (first == nullptr || first->getType() != getType()) {
            engine::Log::format(engine::LogLevel::Warning, "GameCandy12",
                                "bottle box cell (%g, %g) has no box at its corner-1 cell (%g, %g)", logicPos_.x,
                                logicPos_.y, one.x, one.y);
        }
        // The hit goes through the board so that the corner-1 piece gets it as a normal hit. A
        // mismatch is only logged, and the hit is still sent.
        map->beat(one, false);
        return;
    }
    // With 4 hits: the first leaves 3 and opens the box, the next leave 2, 1 and 0 and break the
    // bottles in those slots, 0 being the last. Hits after that push the counter below zero and do
    // nothing more.
    --data_;
    if (!opened_) {
        open();
    } else if (data_ >= 0) {
        breakBottle(data_);
    }
}

void GameCandy12::open() {
    opened_ = true;
    if (main_ != nullptr) main_->iPlayAnim("beat");
    if (openOverlay_ != nullptr) {
        // One step up puts the opening animation above the overlays of boxes that are still
        // closed.
        openOverlay_->setLocalZOrder(openOverlay_->getLocalZOrder() + 1);
        openOverlay_->iPlayAnimOnce("beat");
    }
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_12_13_open.mp3", kSoundInterval);
    CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_BUSY);
    // The timer belongs to this piece and goes with it, so it cannot fire on a box that has been
    // destroyed.
    scheduleOnce([this](float) { CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND); }, kBusySeconds,
                 "GameCandy12_beatself1");
    playBoxOpeningSmoke(main_, cellCentre() + kToCentre);
}

void GameCandy12::breakBottle(int32_t slot) {
    CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_BUSY);
    // The goal is asked once for each bottle hit; opening the box does not reach this call.
    CtlWinCondition::getInstance()->checkCandyCondition(this, false);
    if (slot >= static_cast<int32_t>(bottles_.size())) return;
    QCoreLayer* bottle = bottles_[static_cast<size_t>(slot)];
    const int32_t design = designs_[static_cast<size_t>(slot)];
    if (LyGame* game = M3GVar::_lyGame; game != nullptr && game->getLyEfx() != nullptr && bottle->getParent()) {
        // The bottle sits deep inside the box while the bursts play on the effect layer, so its
        // position is taken through world space into that layer.
        const engine::Vec2 at =
            game->getLyEfx()->convertToNodeSpace(bottle->getParent()->convertToWorldSpace(bottle->getPosition()));
        for (const std::string& name : {std::string("pt_candy_12_pz_di1"), std::string("pt_candy_12_pz_di2"), ptName(design)}) {
            playPieceBurst(name, at);
        }
    }
    if (data_ > 0) {
        if (main_ != nullptr) main_->iPlayAnim("beat");
        bottle->iPlayAnim("out");
        scheduleOnce([this](float) { CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND); }, kBusySeconds,
                     "GameCandy12_beatself2");
        CtlAudioMgr::getInstance()->playEffect("sound_die_candy_12_bottle_broken.mp3", kSoundInterval);
        // data_ is already lowered, so slots 0 to data_ - 1 are exactly the bottles still
        // standing.
        for (int32_t i = 0; i < data_ && i < static_cast<int32_t>(bottles_.size()); ++i) {
            bottles_[static_cast<size_t>(i)]->iPlayAnim("shake");
        }
        return;
    }
    breakLastBottle(bottle);
}

// The four cells of the block, from corner 1: itself, above, right, above right.
std::array<engine::Vec2, 4> GameCandy12::blockCells() const {
    return {logicPos_, ZelUtil::up(logicPos_), ZelUtil::right(logicPos_), ZelUtil::upRight(logicPos_)};
}

void GameCandy12::emptyBlock() {
    // Both the timer and the end of the pictures call this. Without the guard the later call would
    // wipe pieces that have moved into the freed cells in the meantime.
    if (blockEmptied_) return;
    blockEmptied_ = true;
    CtlGridMap* map = CtlGridMap::getInstance();
    for (const engine::Vec2& cell : blockCells()) {
        map->setCandy(cell, nullptr);
        map->setState(cell, GRID_STATE_EMPTY);
    }
}

// The four cells empty a quarter second after the hit; the box's pictures play out and then the
// four pieces that stood in the block leave. Pictures shorter than the quarter second empty the
// cells as the pieces leave, since the leaving piece takes its timer with it.
void GameCandy12::breakLastBottle(QCoreLayer* bottle) {
    CtlGridMap* map = CtlGridMap::getInstance();
    // Collected now, because the cells may be empty by the time the pictures end; the references
    // keep the pieces valid until they are removed.
    std::vector<engine::RefPtr<GameCandy>> pieces;
    for (const engine::Vec2& cell : blockCells()) {
        if (GameCandy* piece = map->getCandy(cell)) pieces.emplace_back(piece);
    }
    scheduleOnce([this](float) { emptyBlock(); }, kBusySeconds, "fsdfsd");
    // Holds the box itself through both callbacks, which still use its pictures and its cell after
    // the grid has let go of it.
    engine::RefPtr<GameCandy12> self(this);
    bottle->iPlayAnim(
        "out",
        [self, pieces](float) {
            playPieceBurst("pt_candy_12_box_1", self->cellCentre() + kToCentre);
            playPieceBurst("pt_candy_12_box_2", self->cellCentre() + kToCentre);
            CtlAudioMgr::getInstance()->playEffect("sound_die_candy_12_13_broken.mp3", kSoundInterval);
            auto removeAll = [self, pieces](float) {
                self->emptyBlock();
                for (const auto& piece : pieces) piece->removeFromParent();
            };
            if (self->main_ == nullptr) {
                removeAll(0);
                return;
            }
            // The second half of the chain: the box's picture starts only after the last bottle's
            // has ended, and the pieces leave when it ends. Without a box picture they leave
            // straight away.
            self->main_->iPlayAnim("out", removeAll, "remove2");
        },
        "remove1");
}
