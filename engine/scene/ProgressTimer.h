#pragma once
// Shows part of a sprite by a percentage: a radial sweep around the midpoint, or a bar growing
// from the midpoint along the change rate. Colour and opacity are passed to the sprite. Headless,
// the shown part is computed (getBarRegions, getRadialSweep) so tests can check it.
#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // A null sprite gives a timer that shows nothing until one is set.
    static ProgressTimer* create(Sprite* sprite);
    // A timer without a sprite (the layout reader's loader sets one later).
    static ProgressTimer* create();
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    // Clamped to [0, 100].
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    Sprite* getSprite() const { return sprite_; }
    // Retained; the timer takes the sprite's content size.
    void setSprite(Sprite* sprite);
    // Shows the frame on the sprite; nothing without a sprite.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setReverseDirection(bool reverse) { reverseDirection_ = reverse; }
    bool isReverseDirection() const { return reverseDirection_; }
    // Both in [0, 1] per axis (clamped). Midpoint: where a radial sweep turns and a bar starts;
    // change rate: how much of the bar each axis grows (1, 0): horizontal only.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }

    // Bar: the shown rectangles in the sprite's unit square (0..1 on both axes); one rectangle,
    // or the two outer pieces when the direction is reversed. Empty for a radial timer.
    std::vector<Rect> getBarRegions() const;
    // Radial: degrees swept clockwise from twelve o'clock about the midpoint (anticlockwise, as a
    // negative number, when reversed). 0 for a bar.
    float getRadialSweep() const;

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    // Both reach the sprite first, then the timer itself.
    void setCascadeOpacityEnabled(bool enabled) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    ProgressTimer() = default;

    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Sprite* sprite_ = nullptr;
    bool reverseDirection_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    QuadCommand quadCommand_;
};

}  // namespace engine
