/*
 * Groups the box pieces into connected regions when a level starts and gives each region one slot
 * in two parallel lists, its pieces in regions_ and its outline builder in builders_. The slot
 * number is stored in every piece of the region as its group index, so query can answer an
 * outline's cell test and candyDie can find the box without a search. init has to run before
 * build, which only walks the builders that init made. exit empties both lists, after which
 * candyDie finds no region and returns.
 */
#include "Match3-Class/Controller/CtlCandy18.h"

#include "Match3-Class/Candy/GameCandy18.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Controller/BoardScan.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Outline/Game9PalacesConstruct.h"
#include "Match3-Class/Tile/TileObjPuzzle.h"
#include "Match3-Class/UI/IG_TileMap.h"

namespace {

constexpr CANDY_TYPE kBoxKind = static_cast<CANDY_TYPE>(18);
constexpr int kSoundInterval = 100;

bool onBoard(const engine::Vec2& cell) {
    return cell.x >= 0 && cell.x < IG_TileMap::kColumns && cell.y >= 0 && cell.y < IG_TileMap::kRows;
}

// Row-major slot in visited_, valid only for a cell on the board: x = -1 in row 2 would hit the
// last column of row 1.
int indexOf(const engine::Vec2& cell) { return static_cast<int>(cell.y) * IG_TileMap::kColumns + static_cast<int>(cell.x); }

GameCandy18* boxPieceAt(const engine::Vec2& cell) {
    GameCandy* piece = CtlGridMap::getInstance()->getCandy(cell);
    return piece != nullptr && piece->getType() == kBoxKind ? static_cast<GameCandy18*>(piece) : nullptr;
}

}  // namespace

CtlCandy18* CtlCandy18::getInstance() {
    static CtlCandy18 instance;
    return &instance;
}

bool CtlCandy18::query(const engine::Vec2& cell, int group) {
    GameCandy18* piece = boxPieceAt(cell);
    return piece != nullptr && piece->getGroupIndex() == group;
}

// The board test comes first, so an off-board cell counts as visited and never reaches indexOf.
bool CtlCandy18::isCheckedPos(const engine::Vec2& cell) const { return !onBoard(cell) || visited_[indexOf(cell)]; }

void CtlCandy18::markVisited(const engine::Vec2& cell) { visited_[indexOf(cell)] = true; }

void CtlCandy18::init() {
    visited_.fill(false);
    frontier_.clear();
    regions_.clear();
    releaseBuilders();  // normally done by the last level's exit
    // Regions open in scan order: rows from the top, each from the left.
    board_scan::eachCell([this](const engine::Vec2& cell) {
        frontier_.clear();
        if (isCheckedPos(cell)) return;
        markVisited(cell);
        GameCandy18* first = boxPieceAt(cell);
        if (first == nullptr) return;
        Game9PalacesConstruct* builder =
            Game9PalacesConstruct::create("img_candy_18_1_in.png", "img_candy_18_1_out.png", true);
        if (builder != nullptr) {
            // builders_ and regions_ each grow by one per region, so their sizes agree here: the
            // third region gets 2 both as the outline's group and as its pieces' index.
            builder->setGroup(static_cast<int>(builders_.size()));
            builder->setQuery(&CtlCandy18::query);
        }
        // A builder that could not be created is stored as null all the same; skipping it would
        // shift later builders away from their regions.
        builders_.push_back(builder);
        frontier_.push_back(cell);
        // growRegion copies the index from this first piece, so it has to be set before that call.
        first->setGroupIndex(static_cast<int32_t>(regions_.size()));
        std::vector<GameCandy18*> region{first};
        growRegion(region);
        regions_.push_back(std::move(region));
    });
}

// Breadth first, a layer of the frontier at a time, neighbours up, down, left, right. A box piece
// of the other group type is left unvisited: it may open a region of its own.
void CtlCandy18::growRegion(std::vector<GameCandy18*>& region) {
    const int32_t groupType = region.front()->getGroupType();
    const int32_t index = region.front()->getGroupIndex();
    while (!frontier_.empty()) {
        // The next layer is gathered apart, since pushing into frontier_ would invalidate the loop
        // running over it.
        std::vector<engine::Vec2> next;
        for (const engine::Vec2& at : frontier_) {
            for (const engine::Vec2& cell : {ZelUtil::up(at), ZelUtil::down(at), ZelUtil::left(at), ZelUtil::right(at)}) {
                if (isCheckedPos(cell)) continue;
                GameCandy18* piece = boxPieceAt(cell);
                if (piece != nullptr && piece->getGroupType() != groupType) continue;
                // Marked when found, not when expanded: a cell touching two frontier cells would
                // otherwise enter the region twice.
                markVisited(cell);
                if (piece == nullptr) continue;
                piece->setGroupIndex(index);
                region.push_back(piece);
                next.push_back(cell);
            }
        }
        frontier_ = std::move(next);
    }
}

void CtlCandy18::build(engine::Node* layer) {
    for (Game9PalacesConstruct* builder : builders_) {
        if (builder == nullptr) continue;
        builder->setLayer(layer, kOutlineZOrder);
        builder->build();
    }
}

void CtlCandy18::palaceAppear(const engine::Vec2& cell, float duration, float delay) {
    for (Game9PalacesConstruct* builder : builders_) {
        if (builder != nullptr) builder->palaceAppear(cell, duration, delay);
    }
}

void CtlCandy18::palaceDissapper(const engine::Vec2& cell, float duration, float delay) {
    for (Game9PalacesConstruct* builder : builders_) {
        if (builder != nullptr) builder->palaceDissapper(cell, duration, delay);
    }
}

void CtlCandy18::candyDie(GameCandy18* piece) {
    const int32_t index = piece->getGroupIndex();
    if (index < 0 || index >= static_cast<int32_t>(regions_.size())) return;
    std::vector<GameCandy18*>& region = regions_[static_cast<size_t>(index)];
    // An empty region has already broken (its last two items went within 0.1 s).
    if (region.empty()) return;
    for (GameCandy18* cell : region) {
        if (cell->getData() != 0) return;
    }
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_18_box.mp3", kSoundInterval);
    CtlGridMap* map = CtlGridMap::getInstance();
    for (GameCandy18* cell : region) {
        const engine::Vec2 at = cell->getLogicPos();
        // The same pair of bursts, removed after 4 s, as a filled puzzle slot shows.
        TileObjPuzzle::playParticles(at, "pt_candy_18_p_1", "pt_candy_18_p_2");
        // The map forgets the piece at once, while the cell's state turns empty and the node goes
        // only 0.2 s later. query therefore already denies these cells when the outline is rebuilt
        // below.
        map->setCandy(at, nullptr);
        cell->scheduleOnce(
            [cell, at](float) {
                CtlGridMap::getInstance()->setState(at, GRID_STATE_EMPTY);
                cell->removeSelf();
            },
            kRemoveDelay, "removeSelf");
    }
    // Emptied so that another call for the same box ends at the check above, and no pointer stays
    // behind to pieces about to remove themselves.
    region.clear();
    if (Game9PalacesConstruct* builder = builders_[static_cast<size_t>(index)]) builder->reBuild();
}

void CtlCandy18::releaseBuilders() {
    for (Game9PalacesConstruct* builder : builders_) {
        if (builder == nullptr) continue;
        builder->reset();
        Game9PalacesConstruct::release(builder);
    }
    builders_.clear();
}

void CtlCandy18::exit() {
    releaseBuilders();
    regions_.clear();
}
