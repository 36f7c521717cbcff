#pragma once
// The puzzle tiles: their groups, outlines and the pieces still to be brought. Engine thread
// only.
#include <cstdint>
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class CtlTileObjPuzzle {
public:
    static CtlTileObjPuzzle* getInstance();

    void init() {}
    void exit() {}
    // Builds the puzzle outlines into the layer.
    void build(engine::Node* layer);
    // Hides the pieces that stand on a puzzle.
    void hideCandy() {}
    // Puzzle pieces left over all groups.
    int32_t getPuzzleNum() const { return 0; }
    // A carrier was cleared at the cell: one piece of the group with the fewest left breaks.
    void beatPuzzle(const engine::Vec2& cell);

private:
    CtlTileObjPuzzle() = default;
};
