#pragma once
// The puzzle regions of the level: found at level start (row by row, each region grown depth
// first), the empty slots each still waits for, their outlines (under the slots, over them, and
// a flash layer), and the carriers' arrival, which fills a slot of the region with the fewest
// empty slots and, when the last slot lands, breaks the region. Engine thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class Game9PalacesConstruct;
class GameTile;
class TileObjPuzzle;

namespace engine {
class Node;
}

class CtlTileObjPuzzle {
public:
    static CtlTileObjPuzzle* getInstance();

    // Level start, after the tiles exist: finds the regions.
    void init();
    // Level exit: the outlines forget their pieces.
    void exit();
    // Session end, after the scene is gone: frees the outlines (the next init makes them again)
    // and forgets the last level's regions.
    void release();
    // Builds the three outlines into the layer (the board's piece layer).
    void build(engine::Node* layer);
    // Hides the pieces that stand on empty slots.
    void hideCandy();
    // Empty slots over all regions.
    int32_t getPuzzleNum() const;
    // A carrier was destroyed at the cell.
    void beatPuzzle(const engine::Vec2& cell);
    void reBuild();
    void palaceAppear(const engine::Vec2& cell, float duration, float delay);
    void palaceDissapper(const engine::Vec2& cell, float duration, float delay);
    // Marks a board cell visited, answering whether it already was; true off the board.
    bool isCheckedPos(const engine::Vec2& cell);

    static bool queryPuzzle(const engine::Vec2& cell, int group);

    const std::vector<std::vector<engine::RefPtr<GameTile>>>& getTileGroups() const { return tileGroups_; }
    const std::vector<int32_t>& getPuzzleCounts() const { return puzzleCounts_; }
    // The empty slots still waiting, per region that has some (not indexed by region).
    const std::vector<std::vector<engine::RefPtr<TileObjPuzzle>>>& getPuzzleGroups() const { return puzzleGroups_; }
    Game9PalacesConstruct* getBuilder(int index) const { return builders_[static_cast<size_t>(index)]; }

private:
    CtlTileObjPuzzle() = default;

    void searchFrom(const engine::Vec2& cell, int region);
    void addSlot(GameTile* tile, int region);
    // Picks the waiting list: the shortest, ties decided by a coin per list.
    size_t pickGroup() const;
    void completeRegion(int region);

    std::array<bool, 90> visited_{};
    // The objects are held so that the lists never point at freed slots or tiles.
    std::vector<std::vector<engine::RefPtr<GameTile>>> tileGroups_;
    std::vector<std::vector<engine::RefPtr<TileObjPuzzle>>> puzzleGroups_;
    std::vector<int32_t> puzzleCounts_;
    std::array<Game9PalacesConstruct*, 3> builders_{};  // owned, from the first init to release
};
