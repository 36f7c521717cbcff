/*
 * Checks the easing wrappers from two sides: by running them on the fixture's node and reading its
 * position after counted frames, and by inspecting the objects that create, clone and reverse
 * return. The node starts at (10, 20), so a test either moves it to the origin first or counts
 * that start into the value it expects.
 */
#include "engine/actions/ActionEase.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/TweenFunction.h"
#include "tests/engine/actions/ActionFixture.h"

namespace engine::test {
namespace {

using ActionEaseTest = ActionFixture;

// A one-second move of 100 units, eased: after n frames the node stands at 100 * curve(n/60).
TEST_F(ActionEaseTest, EasedMoveFollowsTheCurveFrameByFrame) {
    // wrap puts the easing under test around a plain move; curve gives the progress expected of it
    // at time t.
    struct Row {
        std::string name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        std::function<float(float)> curve;
    };
    const std::vector<Row> rows = {
        {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); },
         [](float t) { return t * t; }},
        {"EaseInOut 1.8", [](ActionInterval* a) { return EaseInOut::create(a, 1.8f); },
         [](float t) { return tweenfunc::easeInOut(t, 1.8f); }},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); },
         [](float t) { return tweenfunc::backEaseOut(t); }},
        {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); },
         [](float t) { return std::sqrt(t); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one node and MoveBy adds to where it stands, so each row has to start
        // again from 0.
        node_->setPosition(Vec2(0.0f, 0.0f));
        node_->runAction(row.wrap(MoveBy::create(1.0f, Vec2(100.0f, 0.0f))));
        for (int frame = 1; frame <= 59; ++frame) {
            frames(1);
            // Compares at frames 15, 30 and 45 only; for EaseIn with rate 2, frame 30 gives 100 *
            // 0.5 * 0.5 = 25.
            if (frame % 15 == 0) {
                EXPECT_NEAR(node_->getPositionX(), 100.0f * row.curve(frame / 60.0f), 1e-2f);
            }
        }
        // The 60th frame completes the second, and there the position must be exact, with no
        // tolerance.
        frames(1);
        EXPECT_EQ(node_->getPositionX(), 100.0f);
    }
}

TEST_F(ActionEaseTest, NullInnerActionGivesNull) {
    EXPECT_EQ(EaseIn::create(nullptr, 2.0f), nullptr);
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseElasticInOut::create(nullptr), nullptr);
}

TEST_F(ActionEaseTest, CloneKeepsRateAndPeriodAndCopiesTheInnerAction) {
    auto* ease = EaseInOut::create(MoveBy::create(0.5f, Vec2(1.0f, 0.0f)), 2.5f);
    auto* copy = ease->clone();
    EXPECT_EQ(copy->getRate(), 2.5f);
    // The copy needs an inner action of its own, or two easings would drive the same move.
    EXPECT_NE(copy->getInnerAction(), ease->getInnerAction());
    EXPECT_EQ(copy->getDuration(), 0.5f);

    auto* elastic = EaseElasticOut::create(MoveBy::create(0.5f, Vec2(1.0f, 0.0f)), 0.45f);
    EXPECT_EQ(elastic->clone()->getPeriod(), 0.45f);
}

TEST_F(ActionEaseTest, ReverseSwapsInAndOutAroundTheReversedInnerAction) {
    auto* move = MoveBy::create(0.5f, Vec2(10.0f, 0.0f));
    // The casts check the concrete type that reverse() built; a null result would fail them as
    // well.
    EXPECT_NE(dynamic_cast<EaseBackOut*>(EaseBackIn::create(move)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseSineIn*>(EaseSineOut::create(move)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseBounceOut*>(EaseBounceIn::create(move)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseExponentialIn*>(EaseExponentialOut::create(move)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseElasticOut*>(EaseElasticIn::create(move)->reverse()), nullptr);

    // An in-out easing has no opposite to turn into, so this one is judged by its motion: the move
    // by 10 must come back as a move by -10.
    auto* back = EaseBackInOut::create(move)->reverse();
    ASSERT_NE(back, nullptr);
    node_->setPosition(Vec2(0.0f, 0.0f));
    node_->runAction(back);
    frames(framesFor(0.5f));
    EXPECT_EQ(node_->getPositionX(), -10.0f);

    // A To action has no way back, and neither has its easing.
    EXPECT_EQ(EaseIn::create(MoveTo::create(0.5f, Vec2(1.0f, 1.0f)), 2.0f)->reverse(), nullptr);
}

TEST_F(ActionEaseTest, SettingTheDurationStretchesTheInnerAction) {
    auto* ease = EaseIn::create(MoveBy::create(0.5f, Vec2(10.0f, 0.0f)), 2.0f);
    // The new length has to reach the wrapped move, while its distance stays 10: from x = 10 the
    // node still ends at 20, but after 60 frames instead of 30.
    ease->setDuration(1.0f);
    EXPECT_EQ(ease->getInnerAction()->getDuration(), 1.0f);
    node_->runAction(ease);
    frames(59);
    // One frame early the eased progress is (59/60)^2, about 0.967, which puts the node near
    // 19.67.
    EXPECT_LT(node_->getPositionX(), 20.0f);
    frames(1);
    EXPECT_EQ(node_->getPositionX(), 20.0f);
}

}  // namespace
}  // namespace engine::test
