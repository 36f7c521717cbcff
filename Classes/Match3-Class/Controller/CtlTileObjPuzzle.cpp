/*
 * Finds the connected puzzle regions, fills their slots one at a time and breaks a region once its
 * last slot is filled. init floods the board into lists: tileGroups_ and puzzleCounts_ stay
 * indexed by region, while puzzleGroups_ shrinks as beatPuzzle takes slots and drops used-up
 * lists. beatPuzzle lowers the count at once and hands completeRegion to the last slot as a
 * callback. The outline builders share queryPuzzle, so they are rebuilt after the tiles have
 * changed.
 */
#include "Match3-Class/Controller/CtlTileObjPuzzle.h"

#include <cstdlib>
#include <numeric>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Outline/Game9PalacesConstruct.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/Tile/TileObjPuzzle.h"
#include "Match3-Class/UI/IG_TileMap.h"

namespace {

constexpr float kFlashIn = 0.35f;
constexpr float kFlashOut = 0.3f;
// Longer than the flash itself, whose in and out times add up to 0.35 + 0.3 = 0.65 seconds, so the
// rebuild does not cut it short.
constexpr float kFlashRebuildSeconds = 2.0f;

TileObjPuzzle* puzzleOf(GameTile* tile) {
    return tile != nullptr ? static_cast<TileObjPuzzle*>(tile->getObjPuzzle()) : nullptr;
}

void setCandyVisible(const engine::Vec2& cell, bool visible) {
    if (GameCandy* candy = CtlGridMap::getInstance()->getCandy(cell)) candy->setVisible(visible);
}

}  // namespace

CtlTileObjPuzzle* CtlTileObjPuzzle::getInstance() {
    static CtlTileObjPuzzle instance;
    return &instance;
}

bool CtlTileObjPuzzle::queryPuzzle(const engine::Vec2& cell, int) {
    CtlGrid* grid = CtlGridMap::getInstance()->getCtlGrid(cell);
    return grid != nullptr && grid->isTilePuzzle();
}

bool CtlTileObjPuzzle::isCheckedPos(const engine::Vec2& cell) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    // Off the board counts as visited, which stops searchFrom at the edges and keeps the index in
    // range: the last cell, (8, 9), is 9 * 9 + 8 = 89 of 90 flags.
    if (x < 0 || x >= 9 || y < 0 || y >= 10) return true;
    const bool checked = visited_[static_cast<size_t>(y * 9 + x)];
    visited_[static_cast<size_t>(y * 9 + x)] = true;
    return checked;
}

void CtlTileObjPuzzle::init() {
    static const char* const kTextures[3][2] = {{"img_tile_puzzle_in.png", "img_tile_puzzle_out.png"},
                                                {"img_tile_puzzle2_in.png", "img_tile_puzzle2_out.png"},
                                                {"img_tile_puzzle3_in.png", "img_tile_puzzle3_out.png"}};
    for (size_t i = 0; i < builders_.size(); ++i) {
        if (builders_[i] != nullptr) continue;
        builders_[i] = Game9PalacesConstruct::create(kTextures[i][0], kTextures[i][1], true);
        builders_[i]->setQuery(&CtlTileObjPuzzle::queryPuzzle);
    }
    tileGroups_.clear();
    puzzleGroups_.clear();
    puzzleCounts_.clear();
    visited_.fill(false);

    CtlGridMap* map = CtlGridMap::getInstance();
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 9; ++x) {
            const engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
            // isCheckedPos goes first because it also marks the cell. Cells that searchFrom
            // already took into an earlier region are skipped here, so no region is found twice.
            if (isCheckedPos(cell) || puzzleOf(map->getTile(cell)) == nullptr) continue;
            // The size before the two lists grow is the new region's number, so the first region
            // is 0 and both lists start out with the same indexes.
            const int region = static_cast<int>(tileGroups_.size());
            tileGroups_.emplace_back();
            puzzleGroups_.emplace_back();
            addSlot(map->getTile(cell), region);
            searchFrom(cell, region);
        }
    }
    for (const auto& group : puzzleGroups_) puzzleCounts_.push_back(static_cast<int32_t>(group.size()));
}

void CtlTileObjPuzzle::addSlot(GameTile* tile, int region) {
    TileObjPuzzle* slot = puzzleOf(tile);
    slot->initLineUI();
    // The slot carries its region number because its list may later move to another position in
    // puzzleGroups_.
    slot->setGroupNum(region);
    tileGroups_[static_cast<size_t>(region)].emplace_back(tile);
    puzzleGroups_[static_cast<size_t>(region)].emplace_back(slot);
}

// Each call stands on a newly marked cell, so the recursion ends and goes at most 90 deep.
// Diagonal neighbours do not join a region.
void CtlTileObjPuzzle::searchFrom(const engine::Vec2& cell, int region) {
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 around[] = {{cell.x, cell.y - 1}, {cell.x, cell.y + 1}, {cell.x - 1, cell.y}, {cell.x + 1, cell.y}};
    for (const engine::Vec2& next : around) {
        if (isCheckedPos(next)) continue;
        GameTile* tile = map->getTile(next);
        if (puzzleOf(tile) == nullptr) continue;
        addSlot(tile, region);
        searchFrom(next, region);
    }
}

void CtlTileObjPuzzle::build(engine::Node* layer) {
    // init makes the three builders together, so testing the first covers them all.
    if (builders_[0] == nullptr) return;  // before the first init
    builders_[0]->setLayer(layer, 100);
    builders_[0]->build();
    builders_[1]->setLayer(layer, 102);
    builders_[1]->build();
    builders_[2]->setLayer(layer, 102);
    builders_[2]->build();
    // The flash outline starts hidden; completeRegion plays it on the cells of a finished region.
    builders_[2]->hiddenAllPalaces();
}

void CtlTileObjPuzzle::hideCandy() {
    for (const auto& group : puzzleGroups_) {
        for (const auto& slot : group) setCandyVisible(slot->getLogicPos(), false);
    }
}

int32_t CtlTileObjPuzzle::getPuzzleNum() const {
    // The counts drop when beatPuzzle assigns a slot, so a slot is left out of the sum even before
    // its fill callback has run.
    return std::accumulate(puzzleCounts_.begin(), puzzleCounts_.end(), 0);
}

// Needs at least one list. The first list ties with itself, which draws a random number but
// changes nothing. With lengths 4, 2, 2 the second list wins on length, then a coin decides
// whether the third replaces it. Among three equal lists the last is taken about half the time.
size_t CtlTileObjPuzzle::pickGroup() const {
    size_t picked = 0;
    size_t shortest = puzzleGroups_.front().size();
    for (size_t i = 0; i < puzzleGroups_.size(); ++i) {
        const size_t length = puzzleGroups_[i].size();
        if (length < shortest) {
            picked = i;
            shortest = length;
        } else if (length == shortest && ZelUtil::randomInt(0, 100) < 50) {
            picked = i;
        }
    }
    return picked;
}

void CtlTileObjPuzzle::beatPuzzle(const engine::Vec2& cell) {
    if (puzzleGroups_.empty()) return;
    const size_t picked = pickGroup();
    auto& group = puzzleGroups_[picked];
    // picked is a position, not a region: once region 0 has used up its list, region 1's list
    // moves to position 0. The count has to be lowered by the number stored in the slot.
    const int region = group.front()->getGroupNum();
    --puzzleCounts_[static_cast<size_t>(region)];

    const size_t index = static_cast<size_t>(std::rand()) % group.size();
    // Holds its own reference, since the erase below drops the one in the list.
    engine::RefPtr<TileObjPuzzle> slot = group[index];
    group.erase(group.begin() + static_cast<long>(index));
    // From here on group may refer to another list or to none, so the rest uses slot and region
    // instead.
    if (group.empty()) puzzleGroups_.erase(puzzleGroups_.begin() + static_cast<long>(picked));

    std::function<void()> onFilled;
    if (puzzleCounts_[static_cast<size_t>(region)] == 0) onFilled = [this, region] { completeRegion(region); };
    slot->beatByCandy27(cell, onFilled);
}

void CtlTileObjPuzzle::completeRegion(int region) {
    // The number arrives through a callback, so one that the present list does not hold, as after
    // release, is ignored.
    if (region < 0 || region >= static_cast<int>(tileGroups_.size())) return;
    // A copy with its own references keeps the loop valid if a call inside it changes the lists.
    const std::vector<engine::RefPtr<GameTile>> tiles = tileGroups_[static_cast<size_t>(region)];
    for (const auto& tile : tiles) {
        const engine::Vec2 cell = tile->getLogicPos();
        setCandyVisible(cell, true);
        builders_[2]->palaceInOut(cell, kFlashIn, kFlashOut, 0);
        tile->beat();
        TileObjPuzzle::playParticles(cell, "pt_candy_27_g1", "pt_candy_27_g2");
    }
    // Rebuilt once all tiles are beaten; inside the loop queryPuzzle would still be asked about
    // tiles whose turn had not come.
    builders_[0]->reBuild();
    builders_[1]->reBuild();
    if (IG_TileMap* view = M3GVar::_IG_TileMap) {
        Game9PalacesConstruct* flash = builders_[2];
        view->scheduleOnce(
            [flash](float) {
                flash->reBuild();
                flash->hiddenAllPalaces();
            },
            kFlashRebuildSeconds, "_gSoil1Construct2-reBuild");
    }
}

void CtlTileObjPuzzle::reBuild() {
    // Leaves out the flash outline, which completeRegion rebuilds and then hides again.
    for (size_t i = 0; i < 2; ++i) {
        if (builders_[i] != nullptr) builders_[i]->reBuild();
    }
}

void CtlTileObjPuzzle::palaceAppear(const engine::Vec2& cell, float duration, float delay) {
    for (Game9PalacesConstruct* builder : builders_) {
        if (builder != nullptr) builder->palaceAppear(cell, duration, delay);
    }
}

void CtlTileObjPuzzle::palaceDissapper(const engine::Vec2& cell, float duration, float delay) {
    for (Game9PalacesConstruct* builder : builders_) {
        if (builder != nullptr) builder->palaceDissapper(cell, duration, delay);
    }
}

void CtlTileObjPuzzle::exit() {
    for (Game9PalacesConstruct* builder : builders_) {
        if (builder != nullptr) builder->reset();
    }
}

void CtlTileObjPuzzle::release() {
    // A reference to the pointer, so that the null below lands in the array and not in a copy.
    for (Game9PalacesConstruct*& builder : builders_) {
        Game9PalacesConstruct::release(builder);
        builder = nullptr;
    }
    tileGroups_.clear();
    puzzleGroups_.clear();
    puzzleCounts_.clear();
}
