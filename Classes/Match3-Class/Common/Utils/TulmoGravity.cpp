#include "Match3-Class/Common/Utils/TulmoGravity.h"

#include <new>

#include "engine/scene/Node.h"

TulmoGravity* TulmoGravity::create(float duration, const engine::Vec2& start, const engine::Vec2& end, float gravity) {
    auto* action = new (std::nothrow) TulmoGravity();
    if (action && action->init(duration, start, end, gravity)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool TulmoGravity::init(float duration, const engine::Vec2& start, const engine::Vec2& end, float gravity) {
    if (!initWithDuration(duration)) return false;
    start_ = start;
    end_ = end;
    gravity_ = gravity;
    // The vertical speed that, under gravity, lands on end.y at exactly the duration.
    if (duration_ > 0) {
        velocity_.x = (end.x - start.x) / duration_;
        velocity_.y = ((end.y - start.y) - 0.5f * gravity * duration_ * duration_) / duration_;
    }
    return true;
}

TulmoGravity* TulmoGravity::clone() const { return create(duration_, start_, end_, gravity_); }

void TulmoGravity::update(float t) {
    if (!target_) return;
    // A flight without duration has no speed to compute: it lands at once.
    if (duration_ <= 0) {
        target_->setPosition(end_);
        return;
    }
    const float elapsed = t * duration_;
    target_->setPosition(start_.x + velocity_.x * elapsed,
                         start_.y + velocity_.y * elapsed + 0.5f * gravity_ * elapsed * elapsed);
}
