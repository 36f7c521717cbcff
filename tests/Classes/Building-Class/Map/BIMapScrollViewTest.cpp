/*
 * Drives the map's scroll view through throws, edge stops, drags and pinches, and checks offsets
 * and zoom after a known number of frames. Speed tests feed steps straight into the view with a
 * virtual clock, while gesture tests send touches through the dispatcher. Both depend on the time
 * passed between events, so no real time may enter.
 */
#include "Building-Class/Map/BIMapScrollView.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/base/Clock.h"
#include "engine/core/EventDispatcher.h"

namespace {

using building::MapScrollView;
using engine::Vec2;

class BIMapScrollViewTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The throw speed is a distance divided by clock time, so the clock has to stand still
        // except where a test moves it.
        engine::Clock::useVirtual(1709251200000);
        engine::ScrollView::setScreenDpi(160);  // 7 points make the drag threshold
        engine::Node* content = engine::Node::create();
        content->setContentSize(engine::Size(8000, 6000));
        view_ = MapScrollView::create(engine::Size(680, 1200), content);
        view_->setBounceable(false);
        view_->setMinScale(0.45454544f);
        view_->setMaxScale(1.1f);
        // At scale 1 the x offset may run from 680 - 8000 = -7320 to 0, and y from 1200 - 6000 =
        // -4800 to 0. This start leaves room on all sides.
        view_->setContentOffset(Vec2(-3000, -2000));
        scene_->addChild(view_);
        step();
    }
    void TearDown() override {
        // Touches still held by a test must not reach the next one.
        dispatcher()->clearTouches();
        EngineTest::TearDown();
        engine::Clock::reset();
    }

    // Records one step that took `seconds`.
    void record(Vec2 step, double seconds) {
        // The clock moves first, so that the gathered step sees the time it is meant to have
        // taken.
        engine::Clock::setMonotonicSeconds(engine::Clock::monotonicSeconds() + seconds);
        view_->gatherTouchMove(step);
    }
    // A press drops the gathered steps, so each measurement starts from nothing.
    void press() { view_->handlePressLogic(nullptr); }

    MapScrollView* view_ = nullptr;
};

TEST_F(BIMapScrollViewTest, TheThrowSpeedDividesTheLastFiveStepsByTheirClampedTime) {
    struct Case {
        const char* name;
        double stepSeconds;  // each of five steps of 20 points
        float speed;
    };
    // Each case covers 100 points. Steps of 0.003 s add up to 0.015 s, which is raised to 0.02 s
    // and gives 5000 points a second. Steps of 0.2 s add up to 1 s, which is cut to 0.5 s and
    // gives 200.
    const Case cases[] = {
        {"a flick under 0.01 s is thrown as if it took 0.2 s", 0.001, 100 / 0.2f},
        {"between 0.01 and 0.02 s counts as 0.02 s", 0.003, 100 / 0.02f},
        {"0.1 s stays", 0.02, 100 / 0.1f},
        {"0.5 s and more count as 0.5 s", 0.2, 100 / 0.5f},
    };
    for (const Case& c : cases) {
        press();
        for (int i = 0; i < 5; ++i) record(Vec2(20, 0), c.stepSeconds);
        EXPECT_NEAR(view_->calculateTouchMoveVelocity().x, c.speed, c.speed * 1e-3) << c.name;
    }
    press();
    // If these two large steps still counted, the speed would be far above the expected 100 / 0.1
    // = 1000.
    record(Vec2(900, 0), 0.02);
    record(Vec2(900, 0), 0.02);
    for (int i = 0; i < 5; ++i) record(Vec2(20, 0), 0.02);
    EXPECT_EQ(view_->getMoveDisplacements().size(), 5u);
    EXPECT_NEAR(view_->calculateTouchMoveVelocity().x, 1000, 1) << "only the last five steps count";
    press();
    EXPECT_EQ(view_->calculateTouchMoveVelocity(), Vec2(0, 0));
}

TEST_F(BIMapScrollViewTest, AThrowAtAThousandPointsASecondRunsSevenHundredPointsInAboutFourSeconds) {
    view_->startInertiaScroll(Vec2(1000, 0));
    EXPECT_NEAR(view_->getAutoScrollDuration(), 3.76f, 0.01f);
    step(60);
    // After 1 s of 3.76 s the ease-out has covered about 1 - 0.734^5 = 0.79 of 700 points, some
    // 550.
    const float early = view_->getContentOffset().x + 3000;
    EXPECT_GT(early, 500) << "a quintic ease-out covers most of the way early";
    // In all 227 frames have passed, about 3.78 s, just beyond the duration.
    step(167);
    EXPECT_FALSE(view_->isAutoScrolling());
    EXPECT_NEAR(view_->getContentOffset().x, -2300, 0.5f);
}

TEST_F(BIMapScrollViewTest, AnAutoScrollStopsAtTheEdge) {
    // The edge is 100 points away and the throw would run 700, so it ends early at offset 0.
    view_->setContentOffset(Vec2(-100, -2000));
    view_->startInertiaScroll(Vec2(1000, 0));
    step(30);
    EXPECT_FALSE(view_->isAutoScrolling());
    EXPECT_EQ(view_->getContentOffset().x, 0);
    // The result is the correction that leads back inside, hence the opposite sign.
    EXPECT_EQ(view_->getHowMuchOutOfBoundary(Vec2(50, 0)), Vec2(-50, 0));
    EXPECT_EQ(view_->getHowMuchOutOfBoundary(Vec2(0, 0)), Vec2(0, 0));
}

TEST_F(BIMapScrollViewTest, DragsPastTheThresholdScrollAndATapThrowsNothing) {
    dispatcher()->touchBegan(1, Vec2(300, 600));
    step();
    dispatcher()->touchMoved(1, Vec2(306, 600));
    step();
    EXPECT_EQ(view_->getContentOffset(), Vec2(-3000, -2000)) << "6 points is under 7/160 inch";
    dispatcher()->touchMoved(1, Vec2(316, 600));
    step();
    // The content moves by the 10 points since the last touch position, 306 to 316. The 6 points
    // spent below the threshold are not made up.
    EXPECT_EQ(view_->getContentOffset(), Vec2(-2990, -2000));
    dispatcher()->touchBegan(2, Vec2(400, 700));
    EXPECT_FALSE(view_->isAutoScrolling());
    dispatcher()->touchMoved(2, Vec2(500, 800));
    EXPECT_EQ(view_->getZoomScale(), 1) << "a second finger after the drag began is refused";
    dispatcher()->touchEnded(1, Vec2(316, 600));
    dispatcher()->touchEnded(2, Vec2(500, 800));

    step(60);
    dispatcher()->touchBegan(3, Vec2(300, 600));
    // The finger rests without moving, so there is no distance to turn into a speed on release.
    step(3);
    dispatcher()->touchEnded(3, Vec2(300, 600));
    EXPECT_FALSE(view_->isAutoScrolling()) << "a tap throws nothing";
}

TEST_F(BIMapScrollViewTest, APinchSpringsBackIntoTheRestingRangeWhenAFingerLifts) {
    struct Case {
        float spread;  // end distance of two fingers 100 points apart
        float rest;
        bool bothAtOnce;
    };
    // A spread of 300 asks for three times the zoom and is held at 1.1, then settles at 1. A
    // spread of 30 is held at the minimum and settles at 0.5. In the last case both fingers lift
    // at once, which must not stop the return.
    for (const Case& c : {Case{300, 1.0f, false}, Case{30, 0.5f, false}, Case{300, 1.0f, true}}) {
        view_->setZoomScale(1);
        dispatcher()->touchBegan(1, Vec2(290, 600));
        dispatcher()->touchBegan(2, Vec2(390, 600));
        dispatcher()->touchBegan(3, Vec2(340, 700));
        dispatcher()->touchMoved(3, Vec2(340, 1000));  // the third finger is not listed
        EXPECT_EQ(view_->getZoomScale(), 1);
        dispatcher()->touchMoved(2, Vec2(290 + c.spread, 600));
        const float pinched = view_->getZoomScale();
        EXPECT_TRUE(pinched == 1.1f || pinched == 0.45454544f) << c.spread;
        dispatcher()->touchEnded(2, Vec2(290 + c.spread, 600));
        if (c.bothAtOnce) dispatcher()->touchEnded(1, Vec2(290, 600));
        step(12);
        EXPECT_NEAR(view_->getZoomScale(), c.rest, 1e-4) << c.spread;
        dispatcher()->touchEnded(1, Vec2(290, 600));
        dispatcher()->touchEnded(3, Vec2(340, 700));
        step();
    }
}

}  // namespace
