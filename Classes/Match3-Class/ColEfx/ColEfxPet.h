#pragma once
// The flight of a pet (goal kind 32): the pet's flying skeleton with its sparkle waits 2 s at the
// pet's new cell, then a little longer for each pet of its goal already on its way, and flies to
// the counter in 1 s.
#include <cstdint>

#include "Match3-Class/ColEfx/ColEfx.h"

class QCoreSpine;

class ColEfxPet : public ColEfx {
public:
    static constexpr float kRestSeconds = 2.0f;
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kPauseSeconds = 0.33333334f;

    ColEfxPet() = default;

    void startFlyAnim(TileObj* tile, WIN_CANDY kind) override;
    using ColEfx::startFlyAnim;
    // Sets off for the counter of the goal index.
    void move(int32_t goalIndex);

    // The sparkle particle of a pet type; "" for a type without one.
    static const char* particleFile(int32_t petType);
    engine::Node* getFlyingNode() const { return flying_; }

private:
    engine::Vec2 goal_;
    int32_t goalIndex_ = -1;
    int32_t petDir_ = 0;
    int32_t petType_ = 0;
    engine::Node* flying_ = nullptr;  // on the collection layer
    QCoreSpine* spine_ = nullptr;     // child of the flying node
};
