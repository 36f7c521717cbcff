#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestFixture.h"

using engine::Node;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;

namespace {

// Exposes the touch state a subclass reads.
class ProbeView : public ScrollView {
public:
    static ProbeView* create(Size viewSize) {
        auto* view = new ProbeView();
        view->initWithViewSize(viewSize);
        view->autorelease();
        return view;
    }
    size_t touchCount() const { return touches_.size(); }
    bool dragging() const { return dragging_; }
    bool moved() const { return touchMoved_; }
    float touchLength() const { return touchLength_; }
    Vec2 touchPoint() const { return touchPoint_; }
};

struct CountingDelegate : engine::ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    int scrolls = 0;
    int zooms = 0;
};

void expectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace

class ScrollViewTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        view_ = ProbeView::create(Size(300, 400));
        view_->setPosition(50, 60);
        view_->setContentSize(Size(900, 1200));
        view_->setDelegate(&delegate_);
        scene_->addChild(view_);
    }

    ProbeView* view_ = nullptr;
    CountingDelegate delegate_;
};

TEST_F(ScrollViewTest, WithoutBounceTheOffsetIsClampedToTheContent) {
    view_->setBounceable(false);
    EXPECT_EQ(view_->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(view_->minContainerOffset(), Vec2(-600, -800));
    const struct {
        Vec2 asked, got;
    } cases[] = {
        {{-50, -60}, {-50, -60}}, {{100, 100}, {0, 0}}, {{-2000, -2000}, {-600, -800}}, {{-700, 10}, {-600, 0}},
    };
    for (const auto& c : cases) {
        view_->setContentOffset(c.asked);
        EXPECT_EQ(view_->getContentOffset(), c.got);
    }
    EXPECT_EQ(delegate_.scrolls, 4);

    view_->setBounceable(true);
    view_->setContentOffset(Vec2(100, 100));
    EXPECT_EQ(view_->getContentOffset(), Vec2(100, 100));

    // Content smaller than the view rests at its top.
    view_->setBounceable(false);
    view_->setContentSize(Size(200, 100));
    view_->setContentOffset(Vec2(-10, -10));
    EXPECT_EQ(view_->getContentOffset(), Vec2(100, 300));
}

TEST_F(ScrollViewTest, ZoomKeepsTheViewCentreWithinTheScaleLimits) {
    view_->setMinScale(0.5f);
    view_->setMaxScale(3);
    view_->setContentOffset(Vec2(-100, -100));
    const Vec2 centreInContent = view_->getContainer()->convertToNodeSpace(view_->convertToWorldSpace(Vec2(150, 200)));

    view_->setZoomScale(2);
    EXPECT_EQ(view_->getZoomScale(), 2);
    expectNear(view_->getContainer()->convertToWorldSpace(centreInContent), view_->convertToWorldSpace(Vec2(150, 200)));
    EXPECT_EQ(delegate_.zooms, 1);

    view_->setZoomScale(5);
    EXPECT_EQ(view_->getZoomScale(), 3);
    view_->setZoomScale(0.1f);
    EXPECT_EQ(view_->getZoomScale(), 0.5f);
    EXPECT_EQ(delegate_.zooms, 3);
    EXPECT_EQ(delegate_.scrolls, 4);  // every zoom moves the offset and says so
}

TEST_F(ScrollViewTest, APinchZoomsAboutItsTouchPoint) {
    view_->setMinScale(0.45454544f);
    view_->setMaxScale(1.1f);
    view_->setBounceable(false);
    view_->setZoomScale(0.75f);
    view_->setContentOffset(Vec2(-200, -300));

    // Fingers at world (150, 260) and (250, 260): the midpoint (200, 260) is view point (150, 200).
    dispatcher()->touchBegan(1, Vec2(150, 260));
    EXPECT_TRUE(view_->dragging());
    EXPECT_EQ(view_->touchLength(), 0);
    dispatcher()->touchBegan(2, Vec2(250, 260));
    EXPECT_EQ(view_->touchCount(), 2u);
    EXPECT_FALSE(view_->dragging());
    EXPECT_EQ(view_->touchPoint(), Vec2(150, 200));
    EXPECT_NEAR(view_->touchLength(), 100 / 0.75f, 1e-3);
    const Vec2 pinched = view_->getContainer()->convertToNodeSpace(Vec2(200, 260));

    dispatcher()->touchMoved(1, Vec2(140, 260));
    dispatcher()->touchMoved(2, Vec2(260, 260));
    // 120 points apart against 100: zoom x 1.2 = 0.9, the pinched point still under the fingers.
    EXPECT_NEAR(view_->getZoomScale(), 0.9f, 1e-4);
    expectNear(view_->getContainer()->convertToWorldSpace(pinched), Vec2(200, 260));

    dispatcher()->touchMoved(2, Vec2(400, 260));
    EXPECT_FLOAT_EQ(view_->getZoomScale(), 1.1f);  // capped

    dispatcher()->touchBegan(3, Vec2(200, 300));
    dispatcher()->touchBegan(4, Vec2(200, 300));  // a fourth finger is refused
    EXPECT_EQ(view_->touchCount(), 3u);
    for (int id = 1; id <= 3; ++id) dispatcher()->touchEnded(id, Vec2(200, 300));
    EXPECT_EQ(view_->touchCount(), 0u);
}

TEST_F(ScrollViewTest, ADragScrollsPastTheThresholdAndCarriesOnAfterTheRelease) {
    view_->setBounceable(false);
    view_->setContentOffset(Vec2(-300, -400));
    dispatcher()->touchBegan(1, Vec2(200, 260));
    dispatcher()->touchMoved(1, Vec2(203, 260));  // under 7/160 inch: nothing
    EXPECT_FALSE(view_->moved());
    EXPECT_EQ(view_->getContentOffset(), Vec2(-300, -400));
    dispatcher()->touchMoved(1, Vec2(210, 260));  // starts the drag; the threshold is not scrolled
    EXPECT_TRUE(view_->moved());
    EXPECT_EQ(view_->getContentOffset(), Vec2(-300, -400));
    dispatcher()->touchMoved(1, Vec2(230, 250));
    EXPECT_EQ(view_->getContentOffset(), Vec2(-280, -410));

    dispatcher()->touchEnded(1, Vec2(230, 250));
    step();
    EXPECT_EQ(view_->getContentOffset(), Vec2(-260, -420));
    step(200);
    const Vec2 rest = view_->getContentOffset();
    step(10);
    EXPECT_EQ(view_->getContentOffset(), rest);
    EXPECT_GE(rest.x, -600);
    EXPECT_LE(rest.x, 0);
    EXPECT_GT(rest.x, -260);
}

TEST_F(ScrollViewTest, AnimatedOffsetsEndExactlyOnTheirTarget) {
    view_->setContentOffsetInDuration(Vec2(-300, -600), 0.5f);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
    step(15);
    expectNear(view_->getContentOffset(), Vec2(-150, -300), 0.01f);
    step(15);
    EXPECT_EQ(view_->getContentOffset(), Vec2(-300, -600));
    EXPECT_EQ(delegate_.scrolls, 30);
    step(5);
    EXPECT_EQ(delegate_.scrolls, 30);

    view_->setMaxScale(2);
    view_->setZoomScale(2, true);
    step(9);
    EXPECT_EQ(view_->getZoomScale(), 2);
}
