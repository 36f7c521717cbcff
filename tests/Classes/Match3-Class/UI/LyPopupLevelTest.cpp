// The level popup: intro by the highest level, the play press with its rate-prompt counter, the
// ad preloads and the task-board reports; and the module bus that opens it.
#include <gtest/gtest.h>

#include "App-Class/AppLoading.h"
#include "App-Class/BIModuleBusImpl.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/UI/IG_BoostGiftEgg.h"
#include "Match3-Class/UI/LyPopupLevel.h"
#include "Match3-Class/UI/LyRate.h"
#include "SceneFixture.h"

namespace {

// Each test opens the level popup on the running scene for a chosen highest level, calls its
// handlers directly and reads the traces: recorded timelines, requested ad pages, the rate
// counter, the scene's children and the task-board list. The base fixture resets most of that
// shared state, so its SetUp runs before the ads start and a level is loaded. Tests that open
// several popups empty the scene in between, because a transition left there would be counted
// again and would make the next press do nothing.
class LyPopupLevelTest : public game_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Follows the base SetUp, which destroys the AdUtils instance; pages started earlier would
        // be lost with it.
        useScriptedAds();
        loadLevel({{0, 10}});
    }
    // A popup on the running scene for a player whose highest level is maxLevel.
    LyPopupLevel* open(int maxLevel) {
        // Comes before Layer(): it stores the level and destroys the PlayerData instance, so the
        // popup reads a fresh one. Anything a test wants the player to keep must therefore be in
        // the store by now.
        setMaxLevel(maxLevel);
        LyPopupLevel* popup = LyPopupLevel::Layer();
        EXPECT_NE(popup, nullptr);
        if (popup) runningScene()->addChild(popup);
        return popup;
    }
    // Leaves no popup, prompt or transition behind.
    void clearScene() {
        runningScene()->removeAllChildren();
        frames(1);
    }
    static size_t transitions() {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise; only direct children of the scene are
        // looked at.
        for (engine::Node* child : runningScene()->getChildren()) n += child->getTag() == AppLoading::kTransitionTag;
        return n;
    }
    static const std::vector<building::BoardEndType>& taskBoardReports() {
        return building::CtlSdkEvent::getInstance()->getTaskBoardEndTypes();
    }
};

TEST_F(LyPopupLevelTest, TheIntroTheCounterAndThePreloadsFollowTheHighestLevel) {
    struct Case {
        int maxLevel;
        int type;
        const char* intro;
        bool playShown;
        int rateCount;
        strings preloads;
    };
    // Level 6 is where presses start to count and "Before" starts to preload; level 5 does
    // neither. Level 7 alone hides the play area behind the egg, and type 2 plays the "xing"
    // variant of the same intro.
    const Case cases[] = {
        {5, 1, "in_goal", true, 0, {}},
        {6, 1, "in_goal", true, 1, {"Before"}},
        {6, 2, "in_goalxing", true, 1, {"Before"}},
        {7, 1, "in_egg", false, 1, {"Before"}},
        {8, 2, "in_eggxing", true, 1, {"Before"}},
    };
    for (const Case& c : cases) {
        engine::AnimationManager::clearPlayRecords();
        // The preload lists are compared whole, so the requests of the previous row have to go
        // first.
        ads.restart();
        M3GVar::_rateCount = 0;
        LyPopupLevel* popup = open(c.maxLevel);
        ASSERT_NE(popup, nullptr);
        // Type 1 is what the popup opens with, so those rows check the intro it plays unasked. For
        // type 2, back() takes the latest timeline, whatever was played before the change.
        if (c.type != 1) popup->setLyType(c.type);
        EXPECT_EQ(timelinesOf("lyPopupLevel").back(), c.intro) << c.maxLevel << "/" << c.type;
        EXPECT_EQ(popup->getPlayArea()->isVisible(), c.playShown) << c.maxLevel;
        EXPECT_EQ(popup->getHandHolder()->isVisible(), c.maxLevel < 7) << c.maxLevel;
        popup->onPlayClick(nullptr, 0);
        EXPECT_EQ(M3GVar::_rateCount, c.rateCount) << c.maxLevel;
        EXPECT_EQ(interstitialRequests("preload"), c.preloads) << c.maxLevel;
        EXPECT_EQ(videoRequests("preload"), (strings{"Video1"}));
        EXPECT_EQ(transitions(), 1u);
        clearScene();
    }
}

TEST_F(LyPopupLevelTest, AtTheEggLevelTheOpenedEggBringsBackThePlayArea) {
    LyPopupLevel* popup = open(7);
    ASSERT_NE(popup, nullptr);
    // Cleared after opening, so the single "in" of btnGreen counted below can only come from the
    // opened egg.
    engine::AnimationManager::clearPlayRecords();
    popup->getEgg()->openGift();
    seconds(0.25f);
    EXPECT_TRUE(popup->getPlayArea()->isVisible());
    EXPECT_TRUE(popup->getHandHolder()->isVisible());
    EXPECT_EQ(count(timelinesOf("btnGreen"), "in"), 1u);
}

TEST_F(LyPopupLevelTest, TheTenthCountedPressOffersTheRatePromptOnceInARun) {
    LyPopupLevel* popup = open(6);
    ASSERT_NE(popup, nullptr);
    int plays = 0;
    popup->setCallBack([&] { ++plays; });
    QCoreBtn* play = popup->getPlayButton();
    // One short of the limit: the press below makes it 10 and brings the prompt in place of the
    // level.
    M3GVar::_rateCount = 9;
    play->setTouchEnable(false);  // as the press leaves it
    popup->onPlayClick(play, 0);
    auto* prompt = childOf<LyRate>(runningScene());
    ASSERT_NE(prompt, nullptr) << "the tenth press";
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(transitions(), 0u) << "the level does not start";
    EXPECT_FALSE(play->isTouchEnable());
    // Closed without an answer, so the player stays unrated and only the counter can hold back
    // later prompts.
    prompt->closeLayer();
    EXPECT_TRUE(play->isTouchEnable()) << "the prompt's closing re-arms play";

    popup->onPlayClick(play, 0);  // the eleventh starts the level
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(transitions(), 1u);
    EXPECT_EQ(M3GVar::_rateCount, 11);
    seconds(2);
    ASSERT_NE(M3GVar::_lyGame, nullptr) << "the transition builds the level";

    // The counter only grows: no later press of the run prompts again.
    clearScene();
    // From 11, twelve presses lead to 23. That passes 20, so a prompt on every tenth press would
    // show up here.
    for (int press = 0; press < 12; ++press) {
        LyPopupLevel* next = open(6);
        next->onPlayClick(nullptr, 0);
        EXPECT_EQ(childOf<LyRate>(runningScene()), nullptr) << press;
        clearScene();
    }
}

TEST_F(LyPopupLevelTest, ARatedPlayerIsCountedButNeverPrompted) {
    // open() below destroys PlayerData, so the popup sees the rating only because it was stored.
    PlayerData::getInstance()->rateGame();
    LyPopupLevel* popup = open(6);
    ASSERT_NE(popup, nullptr);
    M3GVar::_rateCount = 9;
    popup->onPlayClick(nullptr, 0);
    EXPECT_EQ(M3GVar::_rateCount, 10);
    EXPECT_EQ(childOf<LyRate>(runningScene()), nullptr);
    EXPECT_EQ(transitions(), 1u);
}

TEST_F(LyPopupLevelTest, APressWhileATransitionRunsIsIgnored) {
    LyPopupLevel* popup = open(6);
    ASSERT_NE(popup, nullptr);
    int plays = 0;
    popup->setCallBack([&] { ++plays; });
    // The first press puts the transition on the scene; the second must then leave no trace in the
    // callback, the counter or the sound.
    popup->onPlayClick(nullptr, 0);
    popup->onPlayClick(nullptr, 0);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(transitions(), 1u);
    EXPECT_EQ(M3GVar::_rateCount, 1);
    EXPECT_EQ(playsOf("sound_window_play.mp3"), 1u);
}

TEST_F(LyPopupLevelTest, OnlyALevelOfferedForAHouseTaskReportsToTheTaskBoard) {
    // Entry 0 is the house task. There the back key reports a close and the second popup's press a
    // play, in that order; entries 1 and 2 report nothing.
    for (int entry : {0, 1, 2}) {
        building::CtlSdkEvent::getInstance()->setLvEntry(entry);
        building::CtlSdkEvent::getInstance()->clearSentEvents();
        LyPopupLevel* closed = open(3);
        closed->onKeyBack();
        EXPECT_EQ(closed->getParent(), nullptr);
        open(3)->onPlayClick(nullptr, 0);
        const std::vector<building::BoardEndType> expected =
            entry == 0 ? std::vector{building::BOARD_END_TYPE_CLOSE, building::BOARD_END_TYPE_PLAY}
                       : std::vector<building::BoardEndType>{};
        EXPECT_EQ(taskBoardReports(), expected) << entry;
        clearScene();
    }
}

TEST_F(LyPopupLevelTest, TheModuleBusOpensThePopupForTheHighestLevel) {
    setMaxLevel(4);
    // loadLevel() names its file after _lvId, so this writes level 4 with 17 moves. Level 1 is
    // loaded last with 20, which means a move limit of 17 proves that the bus loaded level 4
    // itself.
    M3GVar::_lvId = 4;
    loadLevel({{0, 10}}, 17);
    M3GVar::_lvId = 1;
    loadLevel({{0, 10}}, 20);  // level 1 is current ...
    BIModuleBusImpl bus;
    // No scene takes this layer, so the RefPtr is what holds it during the checks.
    engine::RefPtr<engine::Layer> popup(bus.getLyPopupLevel());
    EXPECT_NE(dynamic_cast<LyPopupLevel*>(popup.get()), nullptr);
    EXPECT_EQ(M3GVar::_lvId, 4);
    EXPECT_EQ(CtlLevelData::getInstance()->getLvId(), 4);
    EXPECT_EQ(CtlLevelData::getInstance()->getMoveLimit(), 17) << "... and level 4's data loaded";
    engine::RefPtr<engine::Layer> prompt(bus.getLyRate());
    EXPECT_NE(dynamic_cast<LyRate*>(prompt.get()), nullptr);
}

}  // namespace
