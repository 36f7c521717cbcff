/*
 * Checks the step that moves and zooms the map camera to centre on an item: its zoom limits, its
 * duration and the moment it reports its end. The fixture places one item in the middle of a large
 * map and sets the zoom to 1. Tests shift the view a known distance from the item's centred
 * offset, create the step and advance time by hand.
 */
#include "Building-Class/Task/BIPlotOffset.h"

#include <gtest/gtest.h>

#include "Building-Class/Map/BILyMapScrollView.h"
#include "Building-Class/Task/BITaskPlotFactory.h"
#include "Classes/Building-Class/Task/TaskRunFixture.h"

namespace game_test {
namespace {

using building::PlotOffset;

class BIPlotOffsetTest : public TaskRunFixture {
protected:
    void SetUp() override {
        TaskRunFixture::SetUp();
        putMap("{" + cfgWithPolygon("box", "[]") + "}", itemInfos({placement("mid", "box", "10000", "10000")}, "20000, 20000"));
        enterWith({});
        view_ = map_->getLyScrollview();
        view_->setZoomScale(1);
    }
    // A test that looks at the step after its end holds it in a RefPtr, which keeps it alive even
    // when the map lets go of it.
    PlotOffset* offsetStep(float toScale, float offsetTime = 0, bool wait = true) {
        building::s_plot_info plot;
        plot.type = building::PLOT_TYPE_OFFSET;
        plot.waitFinish = wait;
        plot.data.centerItem = "mid";
        plot.data.toScale = toScale;
        plot.data.offsetTime = offsetTime;
        auto* step = static_cast<PlotOffset*>(building::TaskPlotFactory::createTaskPlot(plot));
        map_->addChild(step);
        return step;
    }
    engine::Vec2 target(float zoom) const { return map()->getItemCenterPosition("mid", zoom); }

    building::LyMapScrollView* view_ = nullptr;
};

TEST_F(BIPlotOffsetTest, TheZoomStaysBetweenOneOverTwoPointTwoAndOnePointOne) {
    // A scale of 3 is cut to 1.1, and 0.2 is raised to 1 / 2.2 = 0.4545.
    EXPECT_FLOAT_EQ(offsetStep(3)->getTargetZoom(), 1.1f);
    EXPECT_FLOAT_EQ(offsetStep(0.2f)->getTargetZoom(), 0.45454544f);
}

TEST_F(BIPlotOffsetTest, TheMoveTakesItsDistanceOver450WithinLimitsOrTheGivenTime) {
    // Without a given time the move lasts distance / 450 seconds, kept between 0.6 and 1.5: 100
    // gives 0.22 and becomes 0.6, 450 gives 1, and 2000 gives 4.44 and becomes 1.5. A given time
    // of 2 is taken as it is, beyond the upper limit.
    const struct { float distance; float offsetTime; float seconds; } cases[] = {
        {100, 0, 0.6f}, {450, 0, 1.0f}, {2000, 0, 1.5f}, {100, 2, 2.0f}};
    for (const auto& c : cases) {
        view_->setContentOffset(target(1) + engine::Vec2(c.distance, 0));
        PlotOffset* step = offsetStep(1, c.offsetTime);
        EXPECT_NEAR(step->getMoveTime(), c.seconds, 1e-4) << c.distance;
        // Removed so that this step does not go on moving the camera during the next case.
        step->removeFromParent();
    }
}

TEST_F(BIPlotOffsetTest, TheCameraArrivesAndTheStepEndsAFrameLater) {
    // A distance of 100 takes the minimum 0.6 s: half a second plus six frames reaches the target,
    // and one more frame reports the end.
    view_->setContentOffset(target(1) + engine::Vec2(100, 0));
    engine::RefPtr<PlotOffset> step(offsetStep(1));
    seconds(0.5f);
    EXPECT_FALSE(step->hasFinished());
    EXPECT_GT(view_->getContentOffset().x, target(1).x);
    frames(6);
    EXPECT_NEAR(view_->getContentOffset().x, target(1).x, 1.0f);
    EXPECT_FALSE(step->isOver()) << "the end comes a frame after the move";
    frames(1);
    EXPECT_TRUE(step->hasFinished());
    EXPECT_TRUE(step->isOver());
}

TEST_F(BIPlotOffsetTest, AShortGivenTimeEndsBeforeTheZoomIsComplete) {
    view_->setContentOffset(target(1) + engine::Vec2(300, 0));
    engine::RefPtr<PlotOffset> step(offsetStep(0.5f, 0.3f));
    seconds(0.35f);
    EXPECT_TRUE(step->isOver());
    EXPECT_GT(view_->getZoomScale(), 0.5f) << "the zoom of the last frame stays";
    EXPECT_LT(view_->getZoomScale(), 1.0f);
}

TEST_F(BIPlotOffsetTest, WithoutWaitingTheEndComesAtOnceAndTheCameraStillMoves) {
    view_->setContentOffset(target(1) + engine::Vec2(450, 0));
    engine::RefPtr<PlotOffset> step(offsetStep(1, 0, false));
    // hasFinished lets the task go on, while isOver waits for the camera. At 450 the move takes 1
    // s, so the step is not over at 0.5 s but is at 1.1 s.
    EXPECT_TRUE(step->hasFinished());
    seconds(0.5f);
    EXPECT_FALSE(step->isOver());
    seconds(0.6f);
    EXPECT_TRUE(step->isOver());
    EXPECT_NEAR(view_->getContentOffset().x, target(1).x, 10.0f);
}

TEST_F(BIPlotOffsetTest, ACentreThatIsNoItemEndsAtOnce) {
    building::s_plot_info plot;
    plot.type = building::PLOT_TYPE_OFFSET;
    plot.data.centerItem = "nowhere";
    plot.data.toScale = 1;
    EXPECT_TRUE(building::TaskPlotFactory::createTaskPlot(plot)->isOver());
}

}  // namespace
}  // namespace game_test
