/*
 * Moves its target to a fresh random offset on every update and undoes that on stop.
 * startWithTarget must run before update or stop, since it records the position both rely on.
 * Offsets never build up, because each is added to that recorded position and not to where the
 * target stands now.
 */
#include "Match3-Class/Efx/EfxShake.h"

#include <cstdlib>

#include "engine/scene/Node.h"

// The draw rand() / 2^31 lies in [0, 1) only when rand() tops out just below 2^31.
static_assert(RAND_MAX == 2147483647, "EfxShake draws rand() / 2^31");

namespace {

float unitDraw() { return static_cast<float>(std::rand()) / 2147483648.0f; }

}  // namespace

EfxShake* EfxShake::create(float duration, float strength) { return createWithStrength(duration, strength, strength); }

EfxShake* EfxShake::createWithStrength(float duration, float strengthX, float strengthY) {
    auto* action = new EfxShake();
    if (!action->initWithDuration(duration, strengthX, strengthY)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool EfxShake::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    strengthX_ = strengthX;
    strengthY_ = strengthY;
    return true;
}

EfxShake* EfxShake::clone() const { return createWithStrength(duration_, strengthX_, strengthY_); }

void EfxShake::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
}

void EfxShake::update(float t) {
    if (target_ == nullptr) return;
    // A draw of 0.25 with strengthX_ 10 at t 0.5 gives dx = 0.5 * 10 * 0.5 = 2.5; a draw above one
    // half gives a negative offset.
    const float dx = t * strengthX_ * (1 - 2 * unitDraw());
    const float dy = t * strengthY_ * (1 - 2 * unitDraw());
    target_->setPosition(startPosition_ + engine::Vec2(dx, dy));
}

void EfxShake::stop() {
    if (target_) target_->setPosition(startPosition_);
    ActionInterval::stop();
}
