/*
 * Places a pet picture over a block of cells and waits for the masks on it to break. objInit()
 * decodes direction and size, then lists the footprint cells whose level word carries the mask
 * flag. Each mask-removed event strikes its cell off that list, and the event that empties it
 * reports the goal and takes the pet off its tile and out of the scene.
 */
#include "Match3-Class/Tile/TileObjPet.h"

#include <algorithm>
#include <string>

#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/Tile/TileObjPetMask.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"

namespace {

constexpr int kZOrder = 10;  // under the masks

// The board is 9 columns by 10 rows, matching the y * 9 + x index into the level words; footprint
// cells outside it must be skipped before indexing.
bool onBoard(int x, int y) { return x >= 0 && x < 9 && y >= 0 && y < 10; }

}  // namespace

// Listening starts before objInit() has run; events arriving that early find no masked cells and
// are ignored. The callback holds a bare this, so the destructor has to unregister it.
TileObjPet::TileObjPet() {
    listener_ = engine::EventListenerCustom::create(EVENT_CHECK_REMOVE_PET,
                                                    [this](engine::EventCustom* event) { onMaskRemoved(event); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(), 1);
}

TileObjPet::~TileObjPet() { engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get()); }

// Upright pets are size columns by 2 * size rows, lying ones the reverse. Rows go up as y falls:
// anchor (3, 8), direction 0, size 2 covers x 3 to 4 and y 8 down to 5, eight cells. Size 0 gives
// no cells.
std::vector<engine::Vec2> TileObjPet::footprint(const engine::Vec2& anchor, int dir, int size) {
    const int columns = dir == 0 ? size : 2 * size;
    const int rows = dir == 0 ? 2 * size : size;
    std::vector<engine::Vec2> cells;
    for (int dx = 0; dx < columns; ++dx) {
        for (int dy = 0; dy < rows; ++dy) cells.emplace_back(anchor.x + dx, anchor.y - dy);
    }
    return cells;
}

engine::Vec2 TileObjPet::centre(const engine::Vec2& anchor, int dir, int size) {
    // Size 0 is centred as if it were 1. For anchor (3, 8), direction 0, size 2 the result is
    // (3.5, 6.5), midway between cells.
    const float s = static_cast<float>(std::max(size, 1));
    // The footprint spans s (or 2s) columns from the anchor and 2s (or s) rows up from it.
    if (dir == 0) return {anchor.x + (s - 1) / 2, anchor.y - (2 * s - 1) / 2};
    return {anchor.x + (2 * s - 1) / 2, anchor.y - (s - 1) / 2};
}

void TileObjPet::collectMaskedCells() {
    maskedCells_.clear();
    const int32_t* words = CtlLevelData::getInstance()->getTileMap();
    for (const engine::Vec2& cell : footprint(logicPos_, petDir_, petType_)) {
        const int x = static_cast<int>(cell.x);
        const int y = static_cast<int>(cell.y);
        if (onBoard(x, y) && (static_cast<uint32_t>(words[y * 9 + x]) & TileAttr::PET_MASK)) maskedCells_.push_back(cell);
    }
}

void TileObjPet::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    // For example, data 5 (binary 101) is direction 1 and size 2: four columns by two rows, with
    // the animation "init1_2". Both fields must be set before the centre and the masked cells are
    // worked out.
    petDir_ = data & 1;
    petType_ = (data >> 1) & 3;
    objType_ = TYPE_PET;
    newLogicPos_ = centre(logicPos_, petDir_, petType_);
    collectMaskedCells();
    placeInCandyLayer(kZOrder);
    setPosition(CtlGridMap::getInstance()->getGridPosition(newLogicPos_));
    spine_ = QCoreSpine::createWithBinaryFile("s_tile_Pet_Fly.skel", "s_tile_Pet_Fly.atlas", 1.0f);
    if (spine_ == nullptr) return;
    addChild(spine_);
    spine_->setAnimation(0, "init" + std::to_string(petDir_) + "_" + std::to_string(petType_), false);
}

void TileObjPet::onMaskRemoved(engine::EventCustom* event) {
    if (maskedCells_.empty() || event->getUserData() == nullptr) return;
    // Copied because the sender passes the address of a local variable.
    const engine::Vec2 cell = *static_cast<const engine::Vec2*>(event->getUserData());
    auto it = std::find(maskedCells_.begin(), maskedCells_.end(), cell);
    // Every pet hears every mask, so cells outside this footprint, or already struck off, end
    // here.
    if (it == maskedCells_.end()) return;
    maskedCells_.erase(it);
    if (!maskedCells_.empty()) return;

    // Freed: the tile and the parent drop the pet here, so it stays alive to the end of the call.
    engine::RefPtr<TileObjPet> self(this);
    CtlWinCondition::getInstance()->checkTileCondition(this, WIN_CANDY_PET);
    if (GameTile* tile = CtlGridMap::getInstance()->getTile(logicPos_)) tile->removeTileObj(this);
    removeFromParent();
}
