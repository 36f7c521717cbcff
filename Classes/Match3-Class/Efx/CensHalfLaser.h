#pragma once
// One half of a laser beam: a stretched sprite between two points drawn by the "laser" program,
// which learns through the sprite's colour how far the half is stretched (red: whole part of the
// horizontal scale, green: hundredths) and which half it draws (blue: the channel). Its running
// time and fade go to the program as "u_time" and "u_fade" every frame.
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/render/GLProgramState.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Texture2D;
}

class CensHalfLaser : public engine::Sprite {
public:
    static CensHalfLaser* create();
    ~CensHalfLaser() override;

    bool init() override;
    void update(float dt) override;

    void setStart(const engine::Vec2& start);
    void setEnd(const engine::Vec2& end);
    void startFadeOut() { fading_ = true; }
    void setBlendFunc(unsigned int src, unsigned int dst);
    void setChannel(uint8_t channel) { channel_ = channel; }

    // Midpoint, rotation and stretch from the two ends.
    void updateStartAndEnd();
    void updateParameters(engine::GLProgramState* state);

    uint8_t getChannel() const { return channel_; }
    float getTime() const { return time_; }
    float getFade() const { return fade_; }
    bool isFading() const { return fading_; }

    // The running time starts again from 0 when it would reach this.
    static constexpr float kTimeWrap = 10000.0f;

protected:
    CensHalfLaser();

private:
    // What updateStartAndEnd last set. A beam's driver hands over its far end every frame, and
    // mostly the same end: while the node still stands as the last update left it, an unchanged
    // end would set the same values again.
    struct Placement {
        engine::Vec2 position;
        float rotation = 0;
        float scaleX = 0;
        float width = 0;
        bool made = false;
    };
    bool standsAsPlaced() const;

    uint8_t channel_ = 0;
    engine::Vec2 start_{0, 0};
    engine::Vec2 end_{0, 0};
    float time_ = 0;
    float fade_ = 1.0f;
    bool fading_ = false;
    engine::Texture2D* mask_ = nullptr;
    engine::Texture2D* mask2_ = nullptr;
    engine::Texture2D* noise_ = nullptr;
    engine::Texture2D* noise2_ = nullptr;
    engine::GLProgramState::UniformSlot timeSlot_;
    engine::GLProgramState::UniformSlot fadeSlot_;
    Placement placed_;
};
