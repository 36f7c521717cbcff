#pragma once
// The scroll view under the house map, with touch handling of its own: a one-finger drag moves
// the content step by step and records the last five steps; the release throws the content on
// with a quintic ease-out whose length and duration follow from the recorded speed; two fingers
// pinch-zoom, and when a pinch loses a finger the zoom springs back inside limits x 1.1 and
// limits / 1.1. With bounce off the engine clamps every offset to the map. Engine thread only.
#include <cstdint>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace building {

class MapScrollView : public engine::ScrollView {
public:
    static constexpr int kMaxRecordedMoves = 5;

    static MapScrollView* create(engine::Size viewSize, engine::Node* container = nullptr);

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    virtual void handlePressLogic(engine::Touch* touch);
    virtual void handleMoveLogic(engine::Touch* touch);
    virtual void handleReleaseLogic(engine::Touch* touch);
    virtual void scrollChildren(engine::Vec2 step);
    // The vector by which the offset moved by `step` lies outside the allowed range, zero inside.
    virtual engine::Vec2 getHowMuchOutOfBoundary(engine::Vec2 step);
    virtual void moveInnerContainer(engine::Vec2 step, bool atEnd);
    virtual void startAttenuatingAutoScroll(engine::Vec2 displacement, engine::Vec2 initialVelocity);
    virtual void stopAutoScroll();

    void gatherTouchMove(engine::Vec2 step);
    // Points per second over the recorded steps; (0, 0) without them.
    engine::Vec2 calculateTouchMoveVelocity() const;
    void startInertiaScroll(engine::Vec2 velocity);
    // The fourth root of (speed / 5), in seconds.
    static float calculateAutoScrollTimeByInitialSpeed(float speed);
    static bool fltEqualZero(engine::Vec2 v);
    void startAutoScroll(engine::Vec2 displacement, float duration, bool attenuate);
    void processAutoScrolling(float dt);
    static engine::Vec2 flattenVectorByDirection(engine::Vec2 v) { return v; }

    bool isAutoScrolling() const { return autoScrolling_; }
    engine::Vec2 getAutoScrollDelta() const { return autoScrollDelta_; }
    float getAutoScrollDuration() const { return autoScrollDuration_; }
    const std::vector<engine::Vec2>& getMoveDisplacements() const { return moveDisplacements_; }

protected:
    MapScrollView() = default;

    // Milliseconds on the monotonic clock.
    static int64_t nowMillis();

    bool autoScrolling_ = false;
    int64_t lastMoveTime_ = 0;
    std::vector<engine::Vec2> moveDisplacements_;
    std::vector<float> moveTimes_;
    engine::Vec2 autoScrollDelta_;
    float autoScrollDuration_ = 0;
    float autoScrollElapsed_ = 0;
    engine::Vec2 autoScrollStart_;
};

}  // namespace building
