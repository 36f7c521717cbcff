/*
 * Turns a percentage into the shown part of a sprite, as rectangles for a bar or an angle for a
 * radial sweep, and submits a quad command with the sprite's texture, program state and blend
 * function. The sprite is retained but not added as a child, so the colour and opacity overrides
 * pass their values on to it themselves. The setters clamp their input, and the bar geometry
 * relies on that to stay inside the unit square.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

Vec2 clampedUnit(const Vec2& v) { return Vec2(std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)); }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

ProgressTimer* ProgressTimer::create() { return create(nullptr); }

ProgressTimer::~ProgressTimer() {
    if (sprite_ != nullptr) sprite_->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    // The new sprite is retained before the old one is released, since the old one may hold the
    // last other reference to it, for instance as its parent.
    if (sprite != nullptr) sprite->retain();
    if (sprite_ != nullptr) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite != nullptr ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setSpriteFrame(SpriteFrame* frame) {
    if (sprite_ != nullptr) sprite_->setSpriteFrame(frame);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = clampedUnit(midpoint); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = clampedUnit(rate); }

// The bar grows from the midpoint in both directions of each changing axis; an axis that does not
// change is shown whole. A bar that would pass an edge is pushed back inside.
std::vector<Rect> ProgressTimer::getBarRegions() const {
    if (type_ != Type::BAR) return {};
    const float alpha = percentage_ / 100.0f;
    // Half the bar's extent on each axis: a rate of 0 gives 0.5, the whole axis, and a rate of 1
    // gives alpha / 2. A rate of 0.5 runs from half the axis at 0% to all of it at 100%.
    const Vec2 half((1 - barChangeRate_.x + alpha * barChangeRate_.x) / 2,
                    (1 - barChangeRate_.y + alpha * barChangeRate_.y) / 2);
    Vec2 min = midpoint_ - half;
    Vec2 max = midpoint_ + half;
    // The extent is at most 1, so a push off one edge does not carry the bar past the other. At
    // 25%, rate (1, 0) and midpoint (0, 0.5), x spans -0.125 to 0.125 and moves to 0 to 0.25,
    // while y stays 0 to 1.
    if (min.x < 0) { max.x -= min.x; min.x = 0; }
    if (max.x > 1) { min.x -= max.x - 1; max.x = 1; }
    if (min.y < 0) { max.y -= min.y; min.y = 0; }
    if (max.y > 1) { min.y -= max.y - 1; max.y = 1; }
    if (!reverseDirection_) return {Rect(min.x, min.y, max.x - min.x, max.y - min.y)};
    // Reversed: what lies outside the bar along the axes that change.
    std::vector<Rect> outside;
    if (barChangeRate_.x > 0) {
        outside.emplace_back(0, 0, min.x, 1);
        outside.emplace_back(max.x, 0, 1 - max.x, 1);
    } else {
        outside.emplace_back(0, 0, 1, min.y);
        outside.emplace_back(0, max.y, 1, 1 - max.y);
    }
    return outside;
}

float ProgressTimer::getRadialSweep() const {
    if (type_ != Type::RADIAL) return 0;
    // 25% gives 90 degrees, or -90 when reversed.
    const float sweep = 360.0f * percentage_ / 100.0f;
    return reverseDirection_ ? -sweep : sweep;
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_ != nullptr) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_ != nullptr) sprite_->setOpacity(opacity);
}

void ProgressTimer::setCascadeOpacityEnabled(bool enabled) {
    if (sprite_ != nullptr) sprite_->setCascadeOpacityEnabled(enabled);
    Node::setCascadeOpacityEnabled(enabled);
}

void ProgressTimer::updateDisplayedOpacity(uint8_t parentOpacity) {
    if (sprite_ != nullptr) sprite_->updateDisplayedOpacity(parentOpacity);
    Node::updateDisplayedOpacity(parentOpacity);
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform) {
    if (sprite_ == nullptr || percentage_ <= 0) return;
    if (renderer == nullptr) renderer = Renderer::getCurrent();
    // The command is a member, not a local, because the renderer is handed its address and may use
    // it after this call returns.
    quadCommand_.init(getGlobalZOrder(), sprite_->getTexture(), sprite_->getGLProgramState(), sprite_->getBlendFunc(),
                      nullptr, 1, transform);
    quadCommand_.setSource(this);
    renderer->addCommand(&quadCommand_);
}

}  // namespace engine
