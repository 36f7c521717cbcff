#pragma once
// The turkey blocks (kind 20): the blocks that hold a turkey, and the hops the turkeys make after
// each player move. Holds plain pointers to pieces the scene graph owns. Engine thread only.
#include <vector>

#include "engine/base/Geometry.h"

class GameCandy20;

class CtlCandy20 {
public:
    // Seconds between a hop's start and its landing.
    static constexpr float kHopSeconds = 0.35f;

    static CtlCandy20* getInstance();

    // Level start: no blocks.
    void init() { blocks_.clear(); }
    void exit() {}
    void registerCandy(GameCandy20* block) { blocks_.push_back(block); }
    void removeCandy(GameCandy20* block);
    // The per-move hook, run on the first settled frame after a counted move: every turkey in a
    // last-layer block hops once or twice.
    void candy20Run();
    // Starts one hop of the holder's turkey to a neighbour other than `excluded`; a chained hop
    // follows one that has just landed.
    void randomMove(GameCandy20* holder, int hops, bool chained, const engine::Vec2& excluded);

    const std::vector<GameCandy20*>& getBlocks() const { return blocks_; }

private:
    CtlCandy20() = default;

    void land(GameCandy20* holder, const engine::Vec2& excluded, const engine::Vec2& target, int hopsLeft,
              const engine::Vec2& from);

    std::vector<GameCandy20*> blocks_;
};
