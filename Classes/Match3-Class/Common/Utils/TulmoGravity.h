#pragma once
// Flies the target on a parabola from a start to an end position in exactly the duration, under
// a constant gravity (units per second squared; negative pulls down).
#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

class TulmoGravity : public engine::ActionInterval {
public:
    static constexpr float kDefaultGravity = -3000.0f;

    // Autoreleased; null when the interval cannot be set up.
    static TulmoGravity* create(float duration, const engine::Vec2& start, const engine::Vec2& end, float gravity);

    TulmoGravity* clone() const override;
    void update(float t) override;

    const engine::Vec2& getVelocity() const { return velocity_; }

protected:
    TulmoGravity() = default;
    bool init(float duration, const engine::Vec2& start, const engine::Vec2& end, float gravity);

private:
    engine::Vec2 start_;
    engine::Vec2 end_;
    engine::Vec2 velocity_;
    float gravity_ = kDefaultGravity;
};
