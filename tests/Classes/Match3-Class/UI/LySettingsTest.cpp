// The settings drawer of the level scene and its music and sound switches.
#include <gtest/gtest.h>

#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/UI/LyExitGame.h"
#include "Match3-Class/UI/LyPopupLevel.h"
#include "Match3-Class/UI/LyRate.h"
#include "Match3-Class/UI/LySettings.h"
#include "Match3-Class/UI/MySwitchBtn.h"
#include "SceneFixture.h"
#include "engine/core/EventDispatcher.h"

namespace {

// Enters a loaded level scene, takes the settings drawer from it and works it through its named
// buttons or the back key. Results are read from the open flag, the played timelines, tagged
// children of the game layer or the running scene, and the level-event reports. The toggle has a
// short lock on the virtual clock, so tests step time between presses that should both count.
class LySettingsTest : public game_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The base fixture supplies the drawer's closing sound but not this one; without the file
        // its play would not be recorded.
        putSounds({"sound_lysetting_open.mp3"});
        loadLevel({{0, 10}});
        game_ = enterLevel();
        // A fatal failure in SetUp keeps the test body from running, so tests use both pointers
        // unchecked.
        ASSERT_NE(game_, nullptr);
        drawer_ = game_->getSettings();
        ASSERT_NE(drawer_, nullptr);
        // While this is false the menu, close and back-key toggles are ignored.
        drawer_->setCanTouch(true);
    }
    void press(const char* name) const {
        QCoreBtn* button = drawer_->getCoreBtn(name);
        ASSERT_NE(button, nullptr) << name;
        button->clickCallback(button, 0);
    }
    // Counts both directions: a second press that got through would add an "out" and give 2.
    size_t toggles() const { return count(timelinesOf("lySettings"), "in") + count(timelinesOf("lySettings"), "out"); }
    const std::vector<KestrowLevelStatistics::LevelEvent>& statistics() const { return statisticsEvents(); }

    LyGame* game_ = nullptr;
    LySettings* drawer_ = nullptr;
};

TEST_F(LySettingsTest, TwoMenuPressesWithinTheLockToggleOnceAndTheBackKeyKeepsWorking) {
    engine::AnimationManager::clearPlayRecords();
    press("btnMenu1");
    press("btnMenu1");
    EXPECT_TRUE(drawer_->isOpen());
    EXPECT_EQ(toggles(), 1u);
    // Lets the lock run out; a back key pressed at once could be swallowed by it.
    seconds(0.25f);
    engine::Director::getInstance()->getEventDispatcher()->pressBackKey();
    EXPECT_FALSE(drawer_->isOpen()) << "the back key closes it";
    seconds(0.25f);
    press("btnMenu1");
    EXPECT_TRUE(drawer_->isOpen()) << "after a back-key press the menu still toggles";
}

TEST_F(LySettingsTest, AnUntouchableDrawerIgnoresTheTogglesButItsWaysOutStillWork) {
    press("btnMenu1");
    ASSERT_TRUE(drawer_->isOpen());
    // With the lock over, the presses below can only be ignored because of the touch flag.
    seconds(0.25f);
    drawer_->setCanTouch(false);
    press("btnMenu1");
    press("btnClose");
    engine::Director::getInstance()->getEventDispatcher()->pressBackKey();
    EXPECT_TRUE(drawer_->isOpen());
    press("btnEvaluate");
    EXPECT_NE(dynamic_cast<LyRate*>(game_->getChildByTag(LySettings::kPromptTag)), nullptr) << "on the drawer's parent";
    // The same tag serves both prompts without a clash: the rate prompt hangs on the game layer,
    // the exit prompt on the running scene.
    press("btnExit");
    EXPECT_NE(dynamic_cast<LyExitGame*>(runningScene()->getChildByTag(LySettings::kPromptTag)), nullptr);
}

TEST_F(LySettingsTest, ReplayOpensOnePopupAndReportsOnlyWhenItsPlayIsPressed) {
    press("btnRetry");
    // The second press finds the popup already there and must not add another.
    press("btnRetry");
    size_t popups = 0;
    for (engine::Node* child : game_->getChildren()) popups += child->getTag() == LySettings::kReplayPopupTag;
    EXPECT_EQ(popups, 1u);
    auto* popup = dynamic_cast<LyPopupLevel*>(game_->getChildByTag(LySettings::kReplayPopupTag));
    ASSERT_NE(popup, nullptr);
    // Taken once the popup is open, so the two new reports belong to its play press.
    const size_t before = statistics().size();
    popup->onPlayClick(nullptr, 0);
    // Fatal on purpose: the lines below index the two new entries.
    ASSERT_EQ(statistics().size(), before + 2);
    EXPECT_EQ(statistics()[before].kind, "replay");
    EXPECT_EQ(statistics()[before + 1].kind, "uploadReplay");
    EXPECT_EQ(statistics()[before + 1].replayState, REPLAY_STATE_QUIT);
    // A replay leaves 3 here, while going back to the map leaves 4, although both report
    // REPLAY_STATE_QUIT.
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getLvEndType(), 3);
}

TEST_F(LySettingsTest, BackToTheMapReportsTheQuit) {
    const size_t before = statistics().size();
    press("btnBackToMap");
    ASSERT_EQ(statistics().size(), before + 2);
    EXPECT_EQ(statistics()[before].kind, "quit");
    EXPECT_EQ(statistics()[before + 1].replayState, REPLAY_STATE_QUIT);
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getLvEndType(), 4);
    const strings& sent = building::CtlSdkEvent::getInstance()->getSentEvents();
    // Only the last three events are compared, so what was sent before them does not matter.
    EXPECT_EQ(strings(sent.end() - 3, sent.end()), (strings{"LevelEnd", "LevelEvaluate1", "LevelEvaluate2"}));
    EXPECT_NE(runningScene()->getChildByTag(LyGame::kTransitionTag), nullptr);
}

TEST_F(LySettingsTest, ASwitchFlipsItsSettingAfterAReleaseInsideAndNotWhenDraggedOut) {
    auto* music = dynamic_cast<MySwitchBtn*>(drawer_->getCoreBtn("btnSwitchMusic"));
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->isMusic());
    ASSERT_TRUE(audio()->getMusicEnabled());
    engine::AnimationManager::clearPlayRecords();
    music->OnClickLayoutButton(nullptr, engine::Control::EventType::TOUCH_DOWN);
    music->OnClickLayoutButton(nullptr, engine::Control::EventType::DRAG_OUTSIDE);
    music->OnClickLayoutButton(nullptr, engine::Control::EventType::TOUCH_UP_OUTSIDE);
    // Twelve frames, longer than the 0.1 s a flip takes to apply, so a late change would be
    // caught.
    seconds(0.2f);
    EXPECT_EQ(timelinesOf("btnMusicAndSound"), (strings{"tap_music_on", "release_music_on"}));
    EXPECT_TRUE(audio()->getMusicEnabled()) << "nothing changed";

    engine::AnimationManager::clearPlayRecords();
    music->OnClickLayoutButton(nullptr, engine::Control::EventType::TOUCH_DOWN);
    music->OnClickLayoutButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // The release only schedules the flip: the setting is still on here and goes off during the
    // next 0.15 s.
    EXPECT_TRUE(audio()->getMusicEnabled()) << "0.1 s later";
    seconds(0.15f);
    EXPECT_FALSE(audio()->getMusicEnabled());
    // The press plays the old state and the release the new one; the dragged-out touch above ended
    // on "release_music_on".
    EXPECT_EQ(timelinesOf("btnMusicAndSound"), (strings{"tap_music_on", "release_music_off"}));
    EXPECT_TRUE(music->isTouchEnable()) << "the drawer re-arms it";
}

}  // namespace
