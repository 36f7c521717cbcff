/*
 * Presses a QCoreBtn read from small generated layout files and checks which timelines and sounds
 * play, how its tag changes and when the click callback runs. The fixture writes the layouts,
 * builds buttons in the running scene and collects sender tags in clicks. Touches come through the
 * event dispatcher or, with send(), straight into the button's handler, so a test can choose the
 * order of control events. Time passes only through frames(), at 60 frames a second, and
 * timelinesPlayed() hands out the play records not read before.
 */
#include "Match3-Class/Common/Utils/QCoreBtn.h"

#include <gtest/gtest.h>

#include <optional>

#include "Classes/AudioFixture.h"
#include "Classes/Common/Widgets/LayoutFilesTest.h"
#include "Common/Engine/QuorLayoutParticleSystemQuad.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/ControlButton.h"

using engine::Control;
using engine::Vec2;
using strings = std::vector<std::string>;

namespace {

std::string buttonRoot(const std::string& rootClass = "QCoreBtn") {
    // The inner control is bound as "ccb" and routes eight touch events to one selector, so the
    // button must tell them apart by the event argument.
    return R"({"class": ")" + rootClass + R"(", "children": [
      {"class": "ControlButton", "member": "ccb", "properties": [
        {"name": "position", "type": "position", "value": [100, 100]},
        {"name": "preferedSize", "type": "size", "value": [80, 40]},
        {"name": "ccControl", "type": "controlSelector", "value": {"selector": "OnClickLayoutButton",
           "events": ["touchDown", "dragInside", "dragOutside", "dragEnter", "dragExit", "touchUpInside",
                      "touchUpOutside", "touchCancel"]}}]}]})";
}

std::string timelines(const strings& names) {
    std::string out = "[";
    // out holds just "[" before the first name, so its size is 1 and no comma is written. Later
    // names find a longer string and get the separator.
    for (const std::string& name : names) out += std::string(out.size() > 1 ? ", " : "") + R"({"name": ")" + name + R"(", "duration": 0.1})";
    return out + "]";
}

// The copies, "touchdown" and "in" are what btnPlain leaves out, so a test can compare the
// timeline a button prefers with its fallback.
const strings kAllTimelines = {"tap", "tap copy", "release", "release copy", "touchdown", "in"};

}  // namespace

class QCoreBtnTest : public game_test::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        putSounds({"sound_window_play.mp3", "sound_lysetting_close.mp3", "sound_game_buttonclick.mp3"});
        frames(60);  // past the start of the sound gate
        layouts_.emplace();
        layouts_->write("btnFull.ccbi", LayoutFolder::layout(buttonRoot(), timelines(kAllTimelines)));
        layouts_->write("btnPlain.ccbi", LayoutFolder::layout(buttonRoot(), timelines({"tap", "release"})));
    }
    void TearDown() override {
        // The base fixture is torn down while the layout folder still exists, the reverse of
        // SetUp.
        AudioFixture::TearDown();
        layouts_.reset();
    }

    // Two tags are in play: the argument goes on the button and selects its behaviour, while 7
    // goes on the inner control and is what a click reports. The scene must hold the button for
    // its delayed click to run.
    QCoreBtn* button(const std::string& file = "btnFull", int tag = engine::Node::INVALID_TAG) {
        QCoreBtn* made = QCoreBtn::Layer(file);
        EXPECT_NE(made, nullptr);
        made->setTag(tag);
        made->getByName("ccb")->setTag(7);
        made->clickCallback = [this](QCoreBtn*, int32_t senderTag) { clicks.push_back(senderTag); };
        runningScene()->addChild(made);
        return made;
    }
    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
    // Skips hit testing and the control's own touch tracking, so events arrive exactly as listed,
    // even in sequences a finger could hardly make.
    static void send(QCoreBtn* target, Control::EventType event) {
        target->OnClickLayoutButton(target->getByName("ccb"), event);
    }
    // Timeline names played since the last call.
    strings timelinesPlayed() {
        strings names;
        const auto& records = engine::AnimationManager::playRecords();
        // Starts at the first unread record. After "tap" and "release" are read, seen_ is 2 and
        // the next call begins at index 2, so the record list must not be cleared during a test.
        for (size_t i = seen_; i < records.size(); ++i) names.push_back(records[i].timeline);
        seen_ = records.size();
        return names;
    }

    std::vector<int32_t> clicks;

private:
    std::optional<LayoutFolder> layouts_;
    size_t seen_ = 0;
};

TEST_F(QCoreBtnTest, ATapPlaysItsTimelinesAndSoundAndClicksAMomentLater) {
    QCoreBtn* btn = button();
    EXPECT_TRUE(btn->isTouchEnable());  // switched on when the file was read
    EXPECT_TRUE(btn->getLayoutName().empty());
    auto* control = dynamic_cast<engine::ControlButton*>(btn->getByName("ccb"));
    ASSERT_NE(control, nullptr);
    // The control is 80 by 40, so the local point (40, 20) is its middle.
    const Vec2 inside = control->convertToWorldSpace(Vec2(40, 20));

    dispatcher()->touchBegan(1, inside);
    dispatcher()->touchEnded(1, inside);
    EXPECT_EQ(timelinesPlayed(), (strings{"tap", "release"}));
    EXPECT_EQ(played(), (strings{"sound_window_play.mp3"}));
    EXPECT_FALSE(btn->isTouchEnable());
    // The click is due 0.1 s after the release: five frames are about 0.083 s, and the sixth
    // reaches it.
    frames(5);
    EXPECT_TRUE(clicks.empty());
    frames(1);
    EXPECT_EQ(clicks, (std::vector<int32_t>{7}));

    // Disarmed until the owner re-arms it.
    dispatcher()->tap(inside);
    // Twelve frames are twice the click delay, so a click from the second tap would have arrived
    // by now.
    frames(12);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(timelinesPlayed().empty());
    EXPECT_EQ(btn->getSenderTag(), 7);
    btn->ResetButton();
    dispatcher()->tap(inside);
    frames(6);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(QCoreBtnTest, AButtonMovedMoreThanFiftyUnitsSendsNoClick) {
    QCoreBtn* btn = button();
    send(btn, Control::EventType::TOUCH_DOWN);
    // A shift of 51 on x exceeds the limit of 50. The release timeline still plays, but there is
    // no sound and no click, and the button stays armed.
    btn->setPosition(51, 0);
    send(btn, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(timelinesPlayed(), (strings{"tap", "release"}));
    frames(30);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(btn->isTouchEnable());
    EXPECT_TRUE(played().empty());

    frames(12);  // past the toggle lock's 0.2 s
    send(btn, Control::EventType::TOUCH_DOWN);
    // The press began at (51, 0), so the shift is -50 on x and 50 on y. The straight distance is
    // about 70.7, which shows that the axes are compared separately.
    btn->setPosition(1, 50);  // 50 on each axis is still in place
    send(btn, Control::EventType::TOUCH_UP_INSIDE);
    frames(6);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(QCoreBtnTest, AToggleSwitchesItsTagAndIgnoresAPressWithinTheLock) {
    QCoreBtn* btn = button("btnFull", 1111);
    send(btn, Control::EventType::TOUCH_DOWN);
    // The tag changes on the press, not on the click, so the release already sees 2222 and plays
    // "touchdown".
    EXPECT_EQ(btn->getTag(), 2222);
    send(btn, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(timelinesPlayed(), (strings{"tap", "touchdown"}));
    frames(6);
    EXPECT_EQ(clicks.size(), 1u);

    // Re-arming first leaves the lock as the one reason for the next press to be ignored; just 6
    // frames, 0.1 s, have passed since the release.
    btn->ResetButton();
    send(btn, Control::EventType::TOUCH_DOWN);  // within 0.2 s of the release
    EXPECT_TRUE(timelinesPlayed().empty());
    EXPECT_EQ(btn->getTag(), 2222);

    frames(12);
    send(btn, Control::EventType::TOUCH_DOWN);
    EXPECT_EQ(timelinesPlayed(), (strings{"tap copy"}));
    EXPECT_EQ(btn->getTag(), 1111);
    send(btn, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(timelinesPlayed(), (strings{"release copy"}));
}

TEST_F(QCoreBtnTest, ATouchUpOutsideRestoresTheTogglesTag) {
    struct Case {
        int tag;
        strings timelines;
    };
    // Going back to 1111 plays "in", and going back to 2222 plays "touchdown": the closing
    // timeline follows the restored tag.
    for (const Case& c : {Case{1111, {"tap", "in"}}, Case{2222, {"tap copy", "touchdown"}}}) {
        QCoreBtn* btn = button("btnFull", c.tag);
        send(btn, Control::EventType::TOUCH_DOWN);
        EXPECT_NE(btn->getTag(), c.tag);
        send(btn, Control::EventType::TOUCH_UP_OUTSIDE);
        EXPECT_EQ(btn->getTag(), c.tag);
        EXPECT_EQ(timelinesPlayed(), c.timelines) << "tag " << c.tag;
    }
    frames(30);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(QCoreBtnTest, APlainButtonReleasesOnceWithTheTimelinesItsLayoutHas) {
    QCoreBtn* full = button("btnFull");
    send(full, Control::EventType::TOUCH_DOWN);
    // Without a toggle tag, a release outside plays "tap copy" when the layout has it, and
    // otherwise "release", as btnPlain shows below.
    send(full, Control::EventType::TOUCH_UP_OUTSIDE);
    send(full, Control::EventType::TOUCH_CANCEL);  // already released
    EXPECT_EQ(timelinesPlayed(), (strings{"tap", "tap copy"}));

    QCoreBtn* plain = button("btnPlain");
    send(plain, Control::EventType::TOUCH_DOWN);
    // Dragging out already counts as the release, so the touch-up that follows plays nothing.
    send(plain, Control::EventType::DRAG_EXIT);
    send(plain, Control::EventType::TOUCH_UP_OUTSIDE);
    EXPECT_EQ(timelinesPlayed(), (strings{"tap", "release"}));

    // No frame has passed since the last release, yet this press plays "tap": a drag-out neither
    // disarms nor locks a plain button.
    send(plain, Control::EventType::TOUCH_DOWN);
    send(plain, Control::EventType::DRAG_OUTSIDE);
    send(plain, Control::EventType::DRAG_ENTER);
    EXPECT_EQ(timelinesPlayed(), (strings{"tap", "release"}));
    frames(30);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(QCoreBtnTest, TheClickSoundFollowsTheTagAndCanBeSilenced) {
    struct Case {
        int tag;
        std::string sound;
    };
    for (const Case& c : {Case{3, "sound_lysetting_close.mp3"}, Case{4, "sound_game_buttonclick.mp3"},
                          Case{9, "sound_window_play.mp3"}}) {
        engine::AudioEngine::clearCalls();
        QCoreBtn* btn = button("btnFull", c.tag);
        send(btn, Control::EventType::TOUCH_DOWN);
        send(btn, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(played(), (strings{c.sound}));
    }

    engine::AudioEngine::clearCalls();
    QCoreBtn* quiet = button();
    quiet->ingroPlayEffect();
    send(quiet, Control::EventType::TOUCH_DOWN);
    send(quiet, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(played().empty());
    // The loop's timelines were not read, so they come back here too, and just the last one
    // belongs to the quiet button.
    EXPECT_EQ(timelinesPlayed().back(), "release");
    frames(6);
    // No frames ran in the loop, so its three clicks arrive together with the quiet button's.
    EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(QCoreBtnTest, OwnerOperations) {
    QCoreBtn* btn = button("btnFull", 1111);
    btn->clScheduOnce(0.5f);
    frames(30);
    // No control has been pressed yet, so the scheduled click reports -1 as the sender's tag.
    EXPECT_EQ(clicks, (std::vector<int32_t>{-1}));

    btn->changeTag();
    EXPECT_EQ(btn->getTag(), 2222);
    btn->changeTag();
    EXPECT_EQ(btn->getTag(), 1111);
    // Only 1111 and 2222 are swapped; another tag stays as it is.
    btn->setTag(5);
    btn->changeTag();
    EXPECT_EQ(btn->getTag(), 5);

    btn->setTouchEnable(false);
    send(btn, Control::EventType::TOUCH_DOWN);
    EXPECT_TRUE(timelinesPlayed().empty());

    auto* particle = QuorLayoutParticleSystemQuad::create();
    btn->addChild(particle);
    btn->onAssignLayoutMember(btn, "ps", particle);
    // Stopped first, so that being active afterwards can come only from resetParticle().
    particle->stopSystem();
    btn->resetParticle("ps");
    EXPECT_TRUE(particle->isActive());
    btn->resetParticle("missing");

    EXPECT_FALSE(btn->onResolveControlSelector(btn, "onOther"));
    // A known selector is still refused when the target is not the button itself.
    EXPECT_FALSE(btn->onResolveControlSelector(runningScene(), "OnClickLayoutButton"));
    EXPECT_TRUE(btn->onResolveControlSelector(btn, "OnClickLayoutButton"));
}
