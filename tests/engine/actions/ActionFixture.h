#pragma once
// A running scene with one node in it, driven by the director's frames on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::test {

constexpr float kFrame = 1.0f / 60.0f;

// Frames of 1/60 s an action of this length needs (a few microseconds of float slack).
inline int framesFor(float duration) {
    return static_cast<int>(std::ceil(duration * 60.0f - 1e-3f));
}

class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        director_ = Director::getInstance();
        director_->reset();
        scene_ = Scene::create();
        director_->runWithScene(scene_);
        director_->stepFrames(1);  // the scene enters
        node_ = Node::create();
        node_->setPosition(Vec2(10.0f, 20.0f));
        scene_->addChild(node_);
    }

    void TearDown() override {
        director_->getScheduler()->setTimeScale(1.0f);
        director_->reset();
        director_->stepFrames(1);  // drains what the test left in the pool
    }

    void frames(int count) { director_->stepFrames(count, kFrame); }

    Director* director_ = nullptr;
    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

}  // namespace engine::test
