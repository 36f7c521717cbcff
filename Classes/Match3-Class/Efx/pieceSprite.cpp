/*
 * Flies a shard on a private clock: the main scheduler advances the private one, which advances
 * the private action manager. playMoveAni starts the repeating updateDrop, which moves the shard
 * through updatePos and, as elapsed_ passes its limits, shrinks and then removes it. A separate
 * one-shot timer sets shrink_, after which updatePos scales as well.
 */
#include "Match3-Class/Efx/pieceSprite.h"

#include <cmath>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/ScaleTo.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr const char* kDropKey = "pieceSprite_updateDrop";

}  // namespace

pieceSprite::pieceSprite() : ownScheduler_(std::make_unique<engine::Scheduler>()), ownActions_(new engine::ActionManager()) {
    engine::Scheduler* own = ownScheduler_.get();
    engine::ActionManager* actions = ownActions_;
    own->scheduleUpdate(actions, engine::Scheduler::PRIORITY_SYSTEM, false, [actions](float dt) { actions->update(dt); });
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(own, 0, false, [own](float dt) { own->update(dt); });
    setScheduler(own);
    setActionManager(actions);
    // Scheduled after setScheduler, so this timer counts on the private scheduler, from
    // construction and not from the throw.
    scheduleOnce([this](float) { shrink_ = true; }, 7.0f / 60.0f, "piece_start_scale");
}

pieceSprite::~pieceSprite() {
    engine::Director* director = engine::Director::getInstance();
    // The main scheduler reaches the private one through a bare pointer, so its entry must go
    // before ownScheduler_ is freed.
    director->getScheduler()->unscheduleUpdate(ownScheduler_.get());
    // The node's own teardown needs a live scheduler and action manager: hand it the main ones.
    setScheduler(director->getScheduler());
    setActionManager(director->getActionManager());
    ownActions_->release();
}

pieceSprite* pieceSprite::create() {
    auto* shard = new pieceSprite();
    if (!shard->init()) {
        delete shard;
        return nullptr;
    }
    shard->autorelease();
    return shard;
}

void pieceSprite::playMoveAni(const CVector& velocity, const CVector& gravity) {
    elapsed_ = 0;
    velocity_ = velocity;
    gravity_ = gravity;
    schedule([this](float dt) { updateDrop(dt); }, 1.0f / 60.0f, kDropKey);
}

void pieceSprite::updateDrop(float dt) {
    updatePos();
    elapsed_ += dt;
    if (elapsed_ > 1.0f / 3.0f) runAction(engine::ScaleTo::create(1.0f / 6.0f, 0));
    if (elapsed_ > 0.5f) {
        elapsed_ = 0;
        unschedule(kDropKey);
        stopAllActions();
        removeFromParent();
    }
}

void pieceSprite::updatePos() {
    const float scale = getScale();
    // Each step takes 5% off a scale strictly between 0.4 and 0.8, for example 0.5 to 0.475;
    // outside that range the scale is left alone.
    if (shrink_ && scale > 0.4f && scale < 0.8f) setScale(scale * 0.95f);
    velocity_ = CVector::fromParts(velocity_.x() + gravity_.x(), velocity_.y() + gravity_.y());
    float k = drag_;
    // Below the water of a penguin level the shards slow far more.
    LyGame* game = M3GVar::_lyGame;
    if (game && game->isFilbertLevel() && getPositionY() < game->getWaterY() + 180) k = drag_ * 15;
    // Gravity is added before the drag: a vertical speed of 10 with gravity -1 becomes 9, then
    // 8.73 at k 0.03, or 4.95 at the water's 0.45. The position moves by the whole part, 8 or 4,
    // while the velocity keeps its fraction.
    velocity_.length *= 1 - k;
    setPosition(getPosition() + engine::Vec2(static_cast<float>(static_cast<int>(velocity_.x())),
                                             static_cast<float>(static_cast<int>(velocity_.y()))));
}
