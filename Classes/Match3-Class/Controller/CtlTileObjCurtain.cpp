/*
 * Groups the curtain cells of each column into curtains and shortens a curtain from the bottom as
 * it is beaten. A curtain's number is its index in curtains_, and init writes that number into its
 * cells. Emptied curtains keep their slot, so the numbers of the others stay valid.
 */
#include "Match3-Class/Controller/CtlTileObjCurtain.h"

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/Tile/TileObjCurtain.h"

namespace {

TileObjCurtain* curtainAt(int x, int y) {
    GameTile* tile = CtlGridMap::getInstance()->getTile(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    return tile != nullptr ? static_cast<TileObjCurtain*>(tile->getObjCurtain()) : nullptr;
}

}  // namespace

CtlTileObjCurtain* CtlTileObjCurtain::getInstance() {
    static CtlTileObjCurtain instance;
    return &instance;
}

void CtlTileObjCurtain::init() {
    curtains_.clear();
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 10; ++y) {
            TileObjCurtain* top = curtainAt(x, y);
            // A cell below a top is skipped here, since the inner loop has already put it in that
            // top's curtain.
            if (top == nullptr || !top->isTop()) continue;
            const int number = static_cast<int>(curtains_.size());
            std::vector<engine::RefPtr<TileObjCurtain>> curtain{engine::RefPtr<TileObjCurtain>(top)};
            top->setGroupNum(number);
            for (int below = y + 1; below < 10; ++below) {
                TileObjCurtain* cell = curtainAt(x, below);
                // A gap or another top ends the curtain: tops at rows 1 and 4 over cells 1 to 6
                // give curtains of rows 1 to 3 and 4 to 6.
                if (cell == nullptr || cell->isTop()) break;
                cell->setGroupNum(number);
                curtain.emplace_back(cell);
            }
            top->initLenUI(static_cast<int>(curtain.size()));
            curtains_.push_back(std::move(curtain));
        }
    }
}

void CtlTileObjCurtain::hideCandy() {
    for (const auto& curtain : curtains_) {
        for (const auto& cell : curtain) {
            if (GameCandy* candy = CtlGridMap::getInstance()->getCandy(cell->getLogicPos())) candy->setVisible(false);
        }
    }
}

TileObjCurtain* CtlTileObjCurtain::getTopCurtain(int curtain) const {
    // The empty test covers a curtain that has been beaten away, so further beats on it do
    // nothing.
    if (curtain < 0 || curtain >= static_cast<int>(curtains_.size()) || curtains_[static_cast<size_t>(curtain)].empty()) {
        return nullptr;
    }
    return curtains_[static_cast<size_t>(curtain)].front().get();
}

void CtlTileObjCurtain::beatCurtain(int curtain) {
    if (getTopCurtain(curtain) == nullptr) return;
    auto& cells = curtains_[static_cast<size_t>(curtain)];
    // These references keep both cells alive while the beats run.
    engine::RefPtr<TileObjCurtain> top = cells.front();
    engine::RefPtr<TileObjCurtain> last = cells.back();
    top->realBeat();
    // A curtain of four cells loses its bottom cell on each of three beats; on the fourth the top
    // is also the last, and realBeat alone deals with it.
    if (last != top) {
        // Detached before the beat: -1 fails the range test in getTopCurtain, so a beatCurtain
        // call with this cell's number returns at once.
        last->setGroupNum(-1);
        CtlGridMap::getInstance()->beat(last->getLogicPos(), false);
    }
    cells.pop_back();
}
