/*
 * Records a moving node's path in a ring buffer. Each update ages the live points, drops the
 * expired ones from the head, then may lay a new one at the current position. head_ is the oldest
 * point and count_ the number alive, so points run in order of age from head_ and wrap at the end
 * of the store.
 */
#include "engine/scene/MotionStreak.h"

#include <cmath>

#include "engine/assets/TextureCache.h"

namespace engine {

namespace {
constexpr float kPointsPerSecond = 60.0f;
}

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, const Color3B& color,
                                   const std::string& textureFile) {
    auto* streak = new MotionStreak();
    if (streak->initWithFade(fadeSeconds, minSegment, strokeWidth, color, textureFile)) {
        streak->autorelease();
        return streak;
    }
    delete streak;
    return nullptr;
}

MotionStreak::~MotionStreak() {
    if (texture_ != nullptr) texture_->release();
}

bool MotionStreak::initWithFade(float fadeSeconds, float minSegment, float strokeWidth, const Color3B& color,
                                const std::string& textureFile) {
    // Written as negated comparisons so that NaN is refused too.
    if (!Node::init() || !(fadeSeconds > 0) || !(strokeWidth > 0)) return false;
    fadeSeconds_ = fadeSeconds;
    minSegment_ = minSegment;
    strokeWidth_ = strokeWidth;
    setColor(color);
    // A fade of 0.5 s gives ceil(30) + 2 = 32 slots.
    points_.assign(static_cast<size_t>(std::ceil(fadeSeconds * kPointsPerSecond)) + 2, Point{});
    if (Texture2D* texture = TextureCache::getInstance()->addImage(textureFile)) {
        texture->retain();
        texture_ = texture;
    }
    scheduleUpdate();
    return true;
}

std::vector<MotionStreak::Point> MotionStreak::getPoints() const {
    std::vector<Point> live;
    live.reserve(count_);
    for (size_t i = 0; i < count_; ++i) live.push_back(at(i));
    return live;
}

void MotionStreak::addPoint(const Vec2& position) {
    // A full ring gives up its oldest point, so the slot written below is the one just freed.
    if (count_ == points_.size()) {
        head_ = (head_ + 1) % points_.size();
        --count_;
    }
    points_[(head_ + count_) % points_.size()] = Point{position, 0};
    ++count_;
}

void MotionStreak::update(float dt) {
    for (size_t i = 0; i < count_; ++i) points_[(head_ + i) % points_.size()].age += dt;
    // The head is the oldest point, so the loop can stop at the first one still young enough.
    while (count_ > 0 && at(0).age >= fadeSeconds_) {
        head_ = (head_ + 1) % points_.size();
        --count_;
    }
    const Vec2 position = getPosition();
    // The first point after creation or reset() is laid whatever the distance, as lastLaid_ means
    // nothing yet.
    if (!laidAny_ || position.distance(lastLaid_) >= minSegment_) {
        addPoint(position);
        lastLaid_ = position;
        laidAny_ = true;
    }
}

}  // namespace engine
