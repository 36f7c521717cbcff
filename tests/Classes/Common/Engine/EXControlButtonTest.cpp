// The bare zooming button of layout files: its events and its zoom.
#include "Common/Engine/EXControlButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineTestFixture.h"
#include "engine/core/Touch.h"

namespace {

using EventType = engine::Control::EventType;

class EXControlButtonTest : public engine::testing::EngineTest {
protected:
    // The button is its own target and reports the listed event kinds into the shared list, so a
    // test can compare the exact order. An event that is not in the mask would go unnoticed.
    EXControlButton* button() {
        EXControlButton* b = EXControlButton::create();
        b->setPreferredSize(engine::Size(100, 40));
        b->setPosition(200, 200);  // spans x 150 to 250, y 180 to 220
        scene_->addChild(b);
        b->addTargetWithActionForControlEvents(
            b, [this](engine::Ref*, EventType event) { events.push_back(event); },
            EventType::TOUCH_DOWN | EventType::DRAG_INSIDE | EventType::DRAG_OUTSIDE | EventType::DRAG_ENTER |
                EventType::DRAG_EXIT | EventType::TOUCH_UP_INSIDE | EventType::TOUCH_UP_OUTSIDE |
                EventType::TOUCH_CANCEL);
        step();
        return b;
    }
    std::vector<EventType> events;
};

TEST_F(EXControlButtonTest, APressInsideZoomsInAndAReleaseZoomsBack) {
    EXControlButton* b = button();
    engine::Touch touch(0, engine::Vec2(200, 200));
    ASSERT_TRUE(b->onTouchBegan(&touch, nullptr));
    // The zoom is an animation; three steps are enough for it to arrive at 1.1, and three more to
    // return after the release.
    step(3);
    EXPECT_FLOAT_EQ(b->getScale(), 1.1f);
    b->onTouchEnded(&touch, nullptr);
    step(3);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    EXPECT_EQ(events, (std::vector<EventType>{EventType::TOUCH_DOWN, EventType::TOUCH_UP_INSIDE}));
}

TEST_F(EXControlButtonTest, DraggedOutWhilePressedItExitsUnzoomsAndReleasesOutside) {
    EXControlButton* b = button();
    engine::Touch touch(0, engine::Vec2(200, 200));
    ASSERT_TRUE(b->onTouchBegan(&touch, nullptr));
    step(3);
    // The button ends at x 250, so x 400 is outside. The first move across the edge reports
    // DRAG_EXIT and not DRAG_OUTSIDE, and the zoom goes back although the finger is still down.
    touch.moveTo(engine::Vec2(400, 200));
    b->onTouchMoved(&touch, nullptr);
    step(3);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    // The touch was taken at the start, so its end still belongs to the button and is reported as
    // a release outside, which is not a click.
    b->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(events, (std::vector<EventType>{EventType::TOUCH_DOWN, EventType::DRAG_EXIT, EventType::TOUCH_UP_OUTSIDE}));
    EXPECT_FALSE(b->isPushed());

    engine::Touch outside(1, engine::Vec2(10, 10));
    EXPECT_FALSE(b->onTouchBegan(&outside, nullptr)) << "a touch outside is not taken";
}

}  // namespace
