#pragma once
// The framed boxes (kind 18) of a level: the regions found at level start, one outline builder per
// region in the piece layer, the outlines' fades with the board's entry and exit, and the break of
// a box once none of its cells holds an item. A region is the 4-connected set of kind-18 cells of
// one group type that holds the first such cell in scan order; two boxes of different group types
// may touch. Holds plain pointers to the pieces, which leave the scene only when their box breaks
// (the region is emptied first) or with the board at level end (exit forgets them). Engine thread
// only.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

class Game9PalacesConstruct;
class GameCandy18;

namespace engine {
class Node;
}

class CtlCandy18 {
public:
    static constexpr int32_t kOutlineZOrder = 29;
    static constexpr float kRemoveDelay = 0.2f;

    static CtlCandy18* getInstance();

    // Level start, after the starting pieces exist: finds the regions and makes their outlines.
    void init();
    // Puts the outlines into the layer and builds them.
    void build(engine::Node* layer);
    // The outlines at a cell fade in or out with the board's entry and exit.
    void palaceAppear(const engine::Vec2& cell, float duration, float delay);
    void palaceDissapper(const engine::Vec2& cell, float duration, float delay);
    // Breaks the piece's box when none of its cells holds an item any more.
    void candyDie(GameCandy18* piece);
    // Level end: the outlines are released, the regions forgotten.
    void exit();

    // The region test of the outlines: the cell holds a kind-18 piece of that region.
    static bool query(const engine::Vec2& cell, int group);
    // Off the board, or already visited by the search.
    bool isCheckedPos(const engine::Vec2& cell) const;

    const std::vector<std::vector<GameCandy18*>>& getRegions() const { return regions_; }
    const std::vector<Game9PalacesConstruct*>& getBuilders() const { return builders_; }

private:
    CtlCandy18() = default;

    void releaseBuilders();
    void growRegion(std::vector<GameCandy18*>& region);
    void markVisited(const engine::Vec2& cell);

    std::vector<engine::Vec2> frontier_;
    std::array<bool, 90> visited_{};
    std::vector<std::vector<GameCandy18*>> regions_;
    std::vector<Game9PalacesConstruct*> builders_;  // owned, one per region (null when unloadable)
};
