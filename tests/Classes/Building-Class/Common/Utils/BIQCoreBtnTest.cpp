/*
 * Feeds control events to a house-side button built from a layout file and checks the timelines it
 * plays and the clicks it sends. A press and a release inside lead to a delayed click, after which
 * the button ignores touches until it is reset. Moving it or letting go outside ends the press
 * without a click.
 */
#include "Building-Class/Common/Utils/BIQCoreBtn.h"

#include <gtest/gtest.h>

#include "Classes/Common/Widgets/LayoutFilesTest.h"
#include "engine/assets/AudioEngine.h"

using engine::Control;
using strings = std::vector<std::string>;

class BIQCoreBtnTest : public LayoutFilesTest {
protected:
    void SetUp() override {
        LayoutFilesTest::SetUp();
        engine::AudioEngine::reset();
        // The root needs the inner control named "ccb", which acts as the event sender, and the
        // timelines whose names the tests expect to see played.
        const std::string root = R"({"class": "QCoreBtn", "children": [{"class": "ControlButton", "member": "ccb"}]})";
        writeFile("biBtn.ccbi", layout(root, R"([{"name": "tap", "duration": 0.1}, {"name": "release", "duration": 0.1},
                                               {"name": "tap copy", "duration": 0.1}])"));
    }

    building::QCoreBtn* button(int tag) {
        building::QCoreBtn* made = building::QCoreBtn::Layer("biBtn");
        EXPECT_NE(made, nullptr);
        made->setTag(tag);
        // The inner control gets a tag of its own, so a recorded 12 shows that the callback
        // receives the sender's tag and not the button's.
        made->getByName("ccb")->setTag(12);
        made->clickCallback = [this](building::QCoreBtn*, int32_t senderTag) { clicks.push_back(senderTag); };
        scene_->addChild(made);
        return made;
    }
    static void send(building::QCoreBtn* target, Control::EventType event) {
        target->OnClickLayoutButton(target->getByName("ccb"), event);
    }
    // Clears the records after reading, so each call returns only what was played since the
    // previous one.
    static strings timelines() {
        strings names;
        for (const auto& record : engine::AnimationManager::playRecords()) names.push_back(record.timeline);
        engine::AnimationManager::clearPlayRecords();
        return names;
    }

    std::vector<int32_t> clicks;
};

TEST_F(BIQCoreBtnTest, ClicksQuietlyAfterTwoHundredthsOfASecondWhateverItsTag) {
    building::QCoreBtn* btn = button(1111);  // no toggle on the house side
    send(btn, Control::EventType::TOUCH_DOWN);
    send(btn, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(btn->getTag(), 1111);
    EXPECT_EQ(timelines(), (strings{"tap", "release"}));
    // After one step the click is still pending; it arrives with the second.
    step(1);
    EXPECT_TRUE(clicks.empty());
    step(1);
    EXPECT_EQ(clicks, (std::vector<int32_t>{12}));
    EXPECT_TRUE(engine::AudioEngine::callsOf("play2d").empty());
    EXPECT_TRUE(btn->isClickSoundOn());  // kept for the subclass that plays it

    send(btn, Control::EventType::TOUCH_DOWN);  // disarmed
    EXPECT_TRUE(timelines().empty());
    btn->ResetButton();
    send(btn, Control::EventType::TOUCH_DOWN);
    EXPECT_EQ(timelines(), (strings{"tap"}));
}

TEST_F(BIQCoreBtnTest, MovedOrReleasedOutsideItSendsNoClick) {
    building::QCoreBtn* btn = button(0);
    send(btn, Control::EventType::TOUCH_DOWN);
    // Shifts the button 51 units down while it is pressed. The release still plays its timeline,
    // but the click is dropped.
    btn->setPosition(0, -51);
    send(btn, Control::EventType::TOUCH_UP_INSIDE);
    send(btn, Control::EventType::TOUCH_DOWN);
    send(btn, Control::EventType::TOUCH_UP_OUTSIDE);
    send(btn, Control::EventType::TOUCH_CANCEL);
    EXPECT_EQ(timelines(), (strings{"tap", "release", "tap", "tap copy"}));
    step(10);
    EXPECT_TRUE(clicks.empty());
    // Without a click the button stays armed, so no ResetButton is needed.
    EXPECT_TRUE(btn->isTouchEnable());
}
