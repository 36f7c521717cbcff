#pragma once
// Base fixture for tests that need the engine: the director is reset before and after each test
// and a fresh scene is running. Time moves only by step(): exact frames on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        scene_ = Scene::create();
        director()->runWithScene(scene_);
    }
    void TearDown() override { director()->reset(); }

    static Director* director() { return Director::getInstance(); }
    static Scheduler* scheduler() { return director()->getScheduler(); }
    static EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    static void step(int frames = 1, float dt = Director::DEFAULT_FRAME) { director()->stepFrames(frames, dt); }

    Scene* scene_ = nullptr;
};

// A minimal action for engine tests: counts its steps and the time it saw, runs an optional hook
// on every step, and is done after `duration` seconds.
class ProbeAction : public Action {
public:
    static ProbeAction* create(float duration, std::function<void(ProbeAction*)> onStep = nullptr) {
        auto* action = new ProbeAction(duration, std::move(onStep));
        action->autorelease();
        return action;
    }

    Action* clone() const override { return create(duration_, onStep_); }
    bool isDone() const override { return elapsed_ >= duration_ - 1e-5f; }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        ++starts;
    }
    void stop() override {
        ++stops;
        Action::stop();
    }
    void step(float dt) override {
        elapsed_ += dt;
        ++steps;
        if (onStep_) onStep_(this);
    }

    float elapsed() const { return elapsed_; }
    int starts = 0;
    int stops = 0;
    int steps = 0;

private:
    ProbeAction(float duration, std::function<void(ProbeAction*)> onStep)
        : duration_(duration), onStep_(std::move(onStep)) {}

    float duration_;
    float elapsed_ = 0;
    std::function<void(ProbeAction*)> onStep_;
};

}  // namespace engine::testing
