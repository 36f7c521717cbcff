/*
 * Moves a target along a Bezier curve and derives its rotation from the distance covered in each
 * step.
 */
#include "Match3-Class/ColEfx/ColBezierTo.h"

#include <cmath>
#include <new>

#include "engine/scene/Node.h"

ColBezierTo* ColBezierTo::create(float duration, const engine::BezierConfig& config) {
    auto* action = new (std::nothrow) ColBezierTo();
    if (action == nullptr || !action->initWithDuration(duration, config)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

// Copies from the absolute points, the form create() takes.
ColBezierTo* ColBezierTo::clone() const { return create(getDuration(), absoluteConfig_); }

void ColBezierTo::update(float t) {
    engine::Node* target = getTarget();
    if (target == nullptr) return;
    // Must be read before the base update moves the target, or the step would have no direction.
    const engine::Vec2 before = getPreviousPosition();
    BezierTo::update(t);
    const engine::Vec2 after = target->getPosition();
    target->setRotation(90.0f - std::atan2(after.y - before.y, after.x - before.x) * 57.29578f);
}
