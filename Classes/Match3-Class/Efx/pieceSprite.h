#pragma once
// One falling shard of EfxFrameHeavy: a sprite that flies from its cell under a constant gravity
// with air drag, grows, shrinks and removes itself half a second after its throw. It runs its
// actions on an action manager of its own, advanced by a scheduler of its own that the main
// scheduler advances every frame.
#include <memory>

#include "Match3-Class/Efx/CVector.h"
#include "engine/scene/Sprite.h"

namespace engine {
class ActionManager;
class Scheduler;
}  // namespace engine

class pieceSprite : public engine::Sprite {
public:
    static constexpr float kDrag = 0.03f;

    static pieceSprite* create();
    ~pieceSprite() override;

    // Starts the fall: one frame of it every 1/60 s.
    void playMoveAni(const CVector& velocity, const CVector& gravity);
    void updateDrop(float dt);
    void updatePos();

    const CVector& getVelocity() const { return velocity_; }
    bool isShrinking() const { return shrink_; }
    engine::Scheduler* getOwnScheduler() const { return ownScheduler_.get(); }

protected:
    pieceSprite();

private:
    std::unique_ptr<engine::Scheduler> ownScheduler_;
    engine::ActionManager* ownActions_ = nullptr;
    CVector velocity_;
    CVector gravity_;
    float elapsed_ = 0;
    float drag_ = kDrag;
    bool shrink_ = false;
};
