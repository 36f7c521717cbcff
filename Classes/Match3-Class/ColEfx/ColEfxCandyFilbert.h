#pragma once
// The flight of a penguin (goal kind 8): the penguin's own skeleton jumps from its cell up to the
// water line, rising above its neighbours as it goes, counts there and swims off the nearer side
// of the screen; the flight holds the win until it is gone. At its start it raises
// "EVENT_CANDY11_DROP" with the piece's cell, which the penguin exit tile of that cell hears.
#include <cstdint>

#include "Match3-Class/ColEfx/ColEfx.h"

class QCoreSpine;

class ColEfxCandyFilbert : public ColEfx {
public:
    static constexpr float kJumpDelay = 1.6f;
    static constexpr float kSwimSpeed = 400.0f;
    static constexpr float kOffScreen = 300.0f;

    ColEfxCandyFilbert() = default;

    void startFlyAnim(GameCandy* candy) override;
    using ColEfx::startFlyAnim;

    QCoreSpine* getSkeleton() const { return spine_; }

private:
    void reachTop(float waterY);
    void swim(int32_t goalIndex);

    QCoreSpine* spine_ = nullptr;  // the penguin's skeleton, on the collection layer
    int32_t zOrder_ = 0;
};
