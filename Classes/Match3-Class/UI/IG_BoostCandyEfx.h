#pragma once
// Places the free boosts of M3GVar::_boostCandyFreeArray on the starting board: on entering the
// scene it creates the boosts of the first two entries (more than two are never granted; any
// further entries are left unused), applies each to a random plain candy and removes itself. When
// it is destroyed the board view's play starts. A boost that finds no plain candy is skipped, so
// the board always starts. Engine thread only.
#include <cstdint>

#include "engine/scene/Node.h"

class GameBoost;

class IG_BoostCandyEfx : public engine::Node {
public:
    static constexpr int32_t kZOrder = 13;
    static constexpr size_t kMaxBoosts = 2;

    static IG_BoostCandyEfx* create();
    ~IG_BoostCandyEfx() override;

    void onEnter() override;

    GameBoost* getFirstBoost() const { return first_; }
    GameBoost* getSecondBoost() const { return second_; }
    int32_t getPendingCount() const { return pending_; }

protected:
    IG_BoostCandyEfx() = default;

private:
    // Applies the boost when it finds a target; either way it is no longer pending.
    void apply(GameBoost* boost);

    GameBoost* first_ = nullptr;   // children of this node
    GameBoost* second_ = nullptr;
    int32_t pending_ = 0;
};
