// The continue offer and the lose dialog as far as the level scene opens them.
#include <gtest/gtest.h>

#include "App-Class/AppLoading.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/UI/IG_BoostGiftEgg.h"
#include "Match3-Class/UI/LyGameLose.h"
#include "Match3-Class/UI/LyGameWin.h"
#include "Match3-Class/UI/LySettings.h"
#include "Match3-Class/UI/lyGameContinue.h"
#include "SceneFixture.h"
#include "engine/core/EventDispatcher.h"

namespace {

// Takes a level to the continue offer and follows what comes of it: a reward gives moves and keeps
// the level going, while any other ending leads to the lose dialog. The offer and the lose dialog
// are both children of the level scene, so the tests look for them there.
class LyGameContinueTest : public game_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        useScriptedAds();
    }
    // Out of moves with a video ready: the lose controller makes the offer.
    lyGameContinue* offer(int moves) {
        loadLevel({{0, 10}}, moves);
        game_ = enterLevel();
        // Loaded after the level has started but before the loss, since the offer is looked up
        // straight after showGameLose() with no frame in between.
        ads.load("Video1");
        CtlGameLose::getInstance()->showGameLose(LOSE_TYPE_MOVE_LIMIT);
        lyGameContinue* dialog = childOf<lyGameContinue>();
        EXPECT_NE(dialog, nullptr) << "no continue offer";
        return dialog;
    }
    template <class T>
    T* childOf() const {
        // Looks at direct children only and returns the first one of the type, or null if there is
        // none.
        for (engine::Node* child : game_->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }
    // The lose dialog follows once the board has left.
    bool loseDialogFollows() {
        // The full three seconds also matter where no dialog is expected: a shorter wait could
        // miss one that was still on its way.
        seconds(3);
        return childOf<LyGameLose>() != nullptr;
    }
    static void press(QCoreLayer* dialog, const char* name) {
        QCoreBtn* button = dialog->getCoreBtn(name);
        ASSERT_NE(button, nullptr) << name;
        // The handler is called directly, so it runs even when the button's touch is off; the test
        // with a video already on screen relies on this.
        button->clickCallback(button, 0);
    }
    void leaveLevel() {
        // The scene is removed and a frame passes before the ads restart. Each round then begins
        // without old requests, which lets a loop expect exactly one "show".
        runningScene()->removeChild(game_);
        game_ = nullptr;
        frames(1);
        ads.restart();
    }
    static ad::AdUtilsVideo* videos() { return ad::AdUtils::shared()->video; }

    // A plain pointer: the running scene holds the level as its child. It is set to null once that
    // level has been left.
    LyGame* game_ = nullptr;
};

TEST_F(LyGameContinueTest, AWatchedVideoGivesFiveMovesWhenFourOrFewerAreLeft) {
    // The moves are set to five, not raised by five: 4 left becomes 5, not 9. With 6 left the
    // player already has more, and the number stays.
    const std::pair<int, int> cases[] = {{0, 5}, {4, 5}, {6, 6}};
    for (const auto& [left, after] : cases) {
        lyGameContinue* dialog = offer(left);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLoseType(), LOSE_TYPE_MOVE_LIMIT);
        press(dialog, "btnRetry");
        EXPECT_EQ(videoRequests("show"), (strings{"Video1"}));
        ads.reward("Video1");
        EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), after) << left << " moves left";
        // Each round expects 1, so the count must not carry over from the level before.
        EXPECT_EQ(building::CtlSdkEvent::getInstance()->getResurgeByVideo(), 1);
        EXPECT_TRUE(game_->getSettings()->isCanTouch());
        // The dialog leaves on the reward already, before the video closes.
        EXPECT_EQ(dialog->getParent(), nullptr);
        ads.close("Video1");  // the close that follows every video
        // The close after a reward must not count as giving up, or the player would get the moves
        // and the lose dialog as well.
        EXPECT_FALSE(loseDialogFollows()) << "one outcome only";
        leaveLevel();
    }
}

TEST_F(LyGameContinueTest, GivingUpOrNoVideoHandsTheLossBack) {
    for (bool pressClose : {true, false}) {
        lyGameContinue* dialog = offer(0);
        ASSERT_NE(dialog, nullptr);
        // The offer was made while the video was ready. Failing it now lets the second round press
        // the video button with nothing left to show, which must end just like the close button.
        ads.fail("Video1");  // lost meanwhile: the show reports no reward
        press(dialog, pressClose ? "btnClose" : "btnRetry");
        // Checked without a frame in between: both ways out remove the dialog within the click.
        EXPECT_EQ(dialog->getParent(), nullptr) << pressClose;
        EXPECT_TRUE(loseDialogFollows()) << pressClose;
        EXPECT_EQ(childOf<lyGameContinue>(), nullptr) << "the offer is made once per level";
        EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), 0);
        leaveLevel();
    }
}

TEST_F(LyGameContinueTest, TheOfferTimesOutAfterItsIntroAndIgnoresTheBackKey) {
    lyGameContinue* dialog = offer(0);
    ASSERT_NE(dialog, nullptr);
    engine::Director::getInstance()->getEventDispatcher()->pressBackKey();
    // Stops 0.1 s short of the intro's end; the next wait goes 0.1 s beyond it, so the timeout has
    // to fall between the two.
    seconds(dialog->iAnimTime("in") - 0.1f);
    EXPECT_EQ(dialog->getParent(), game_);
    // From here on the test reads the event list and the scene, not the dialog, which is gone
    // after the next wait.
    const size_t before = building::CtlSdkEvent::getInstance()->getSentEvents().size();
    seconds(0.2f);
    // Gone at the end of that frame, and its report went out.
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getSentEvents().size(), before + 1);
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getSentEvents().back(), "LevelEnd");
    EXPECT_TRUE(loseDialogFollows());
}

TEST_F(LyGameContinueTest, ARequestedVideoDisarmsTheTimeout) {
    lyGameContinue* dialog = offer(0);
    ASSERT_NE(dialog, nullptr);
    press(dialog, "btnRetry");
    // Goes a full second past the moment at which the timeout would have closed the dialog.
    seconds(dialog->iAnimTime("in") + 1);
    EXPECT_EQ(dialog->getParent(), game_) << "waiting for the video";
    EXPECT_EQ(childOf<LyGameLose>(), nullptr);
    // A close without a reward before it is the losing outcome.
    ads.close("Video1");
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(loseDialogFollows());
}

TEST_F(LyGameContinueTest, WithAVideoAlreadyOnScreenOnlyTheCloseButtonLeaves) {
    lyGameContinue* dialog = offer(0);
    ASSERT_NE(dialog, nullptr);
    int otherOutcomes = 0;
    // Another caller takes the screen first. Its two callbacks only count, and the video is
    // neither rewarded nor closed in this test, so the count has to stay at 0.
    videos()->showVideo("Video1", [&] { ++otherOutcomes; }, [&] { ++otherOutcomes; });
    ASSERT_TRUE(videos()->isShowing());
    QCoreBtn* retry = dialog->getCoreBtn("btnRetry");
    retry->setTouchEnable(false);  // as its click leaves it
    press(dialog, "btnRetry");
    seconds(dialog->iAnimTime("in") + 1);
    EXPECT_EQ(dialog->getParent(), game_) << "neither outcome came, and the timeout is disarmed";
    EXPECT_FALSE(retry->isTouchEnable()) << "the video button stays spent";
    // The single request is the one made above by the test itself.
    EXPECT_EQ(videoRequests("show"), (strings{"Video1"})) << "the dialog's request was refused";
    press(dialog, "btnClose");
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(loseDialogFollows());
    EXPECT_EQ(otherOutcomes, 0);
}

TEST_F(LyGameContinueTest, AnOutcomeReportedAfterTheLevelWasLeftDoesNothing) {
    for (bool rewarded : {true, false}) {
        lyGameContinue* dialog = offer(0);
        ASSERT_NE(dialog, nullptr);
        press(dialog, "btnRetry");
        // The dialog goes with its level while its video request is still open, so the outcome
        // arrives with nobody left to receive it.
        runningScene()->removeChild(game_);  // left while the video plays
        frames(1);
        // The next level is on screen when the video reports.
        loadLevel({{0, 10}}, 3);
        game_ = enterLevel();
        if (rewarded) ads.reward("Video1");
        ads.close("Video1");
        // Three moves make a stray reward visible: with four or fewer left it would set the number
        // to 5.
        EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), 3) << rewarded;
        EXPECT_EQ(building::CtlSdkEvent::getInstance()->getResurgeByVideo(), 0) << rewarded;
        // In the second round only a close arrives; a stray loss would open the lose dialog in the
        // new level.
        EXPECT_FALSE(loseDialogFollows()) << rewarded;
        leaveLevel();
    }
}

TEST_F(LyGameContinueTest, ARewardedContinueThenALossThenARetryBuildsANewSceneForTheLevel) {
    // Set before the level starts, so the last check can tell that the retry stayed on the same
    // level.
    M3GVar::_lvId = 1;
    lyGameContinue* dialog = offer(0);
    ASSERT_NE(dialog, nullptr);
    press(dialog, "btnRetry");
    ads.reward("Video1");
    ads.close("Video1");
    EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), 5);

    // The offer was used up by the first loss, so this one goes straight on to the lose dialog.
    CtlGameLose::getInstance()->showGameLose(LOSE_TYPE_MOVE_LIMIT);  // the second loss of the level
    EXPECT_EQ(childOf<lyGameContinue>(), nullptr);
    ASSERT_TRUE(loseDialogFollows());
    // The name marks the old scene. Comparing addresses would prove less, since a new scene could
    // be given the memory of the old one.
    game_->setName("first");
    press(childOf<LyGameLose>(), "btnPlay");
    ASSERT_NE(runningScene()->getChildByTag(LyGame::kTransitionTag), nullptr);
    seconds(2);
    ASSERT_NE(M3GVar::_lyGame, nullptr);
    EXPECT_NE(M3GVar::_lyGame->getName(), "first");
    EXPECT_EQ(runningScene()->getChildByTag(LyGame::kLayerTag), M3GVar::_lyGame);
    EXPECT_EQ(M3GVar::_lvId, 1);
    // The pointer still refers to the first scene, which the retry has replaced, so it is cleared
    // here.
    game_ = nullptr;
}

// Opens the lose dialog directly through onGameLose(), without a continue offer, for players with
// different highest levels.
class LyGameLoseTest : public game_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        useScriptedAds();
    }
    // The lose dialog of a fresh level scene for a player whose highest level is maxLevel.
    LyGameLose* lose(int maxLevel) {
        // The highest level and the level data come before enterLevel(), and the recorded ad calls
        // are cleared before it too, so a test sees only the requests of this level and its loss.
        setMaxLevel(maxLevel);
        loadLevel({{0, 10}});
        ads.clearCalls();
        game_ = enterLevel();
        // Fails the loads still pending from the level start. Pages that a test loaded beforehand
        // stay ready, which the game-over counter test depends on.
        ads.failPreloads();  // the level start's own loads find nothing
        game_->onGameLose(LOSE_TYPE_MOVE_LIMIT);
        auto* dialog = childOf<LyGameLose>(game_);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // Unlike the continue tests' version this does not restart the ads; a loop that needs a fresh
    // start does so itself.
    void leaveLevel() {
        runningScene()->removeChild(game_);
        game_ = nullptr;
        frames(1);
    }
    static ad::AdUtilsInterstitial* interstitials() { return ad::AdUtils::shared()->interstitial; }

    LyGame* game_ = nullptr;
};

TEST_F(LyGameLoseTest, TheIntroThePlayAreaAndTheAdsFollowTheHighestLevel) {
    struct Case {
        int maxLevel;
        const char* intro;
        bool playShown;
        bool handShown;
        const char* shownPage;
        strings preloads;
    };
    // The boundaries lie one level apart: at 6 the interstitial begins, at 7 the egg intro
    // replaces the goal intro and the play area is hidden, and at 8 the play area is back but
    // without the hand.
    const Case cases[] = {
        {5, "in_goal", true, true, "Unknown", {"LuckOut"}},
        // No ad ready: the failed show loads the page (its callback finds it loading).
        {6, "in_goal", true, true, "Before", {"Before", "LuckOut"}},
        {7, "in_egg", false, false, "Before", {"Before", "LuckOut"}},
        {8, "in_egg", true, false, "Before", {"Before", "LuckOut"}},
    };
    for (const Case& c : cases) {
        // The play records are shared by all scenes, so without clearing them the second case
        // would find two intros.
        engine::AnimationManager::clearPlayRecords();
        ads.restart();
        LyGameLose* dialog = lose(c.maxLevel);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(timelinesOf("lyGameLose"), (strings{c.intro})) << c.maxLevel;
        EXPECT_EQ(dialog->getPlayArea()->isVisible(), c.playShown) << c.maxLevel;
        EXPECT_EQ(dialog->getHandHolder()->isVisible(), c.handShown) << c.maxLevel;
        EXPECT_EQ(interstitials()->getCurrentShowingPageName(), c.shownPage) << c.maxLevel;
        EXPECT_TRUE(interstitialRequests("show").empty()) << "nothing ready to show";
        EXPECT_EQ(interstitialRequests("preload"), c.preloads) << c.maxLevel;
        EXPECT_EQ(timelinesOf("IG_BoostGiftEgg"), (strings{c.maxLevel == 7 ? "waitopenfirst1" : "waitopen"}));
        leaveLevel();
    }
}

TEST_F(LyGameLoseTest, OpeningTheEggAtItsFirstLevelBringsBackThePlayAreaAndTheHand) {
    LyGameLose* dialog = lose(7);
    ASSERT_NE(dialog, nullptr);
    // Drops the plays recorded while the dialog opened, so the counts below belong to the egg's
    // opening.
    engine::AnimationManager::clearPlayRecords();
    dialog->getEgg()->openGift();  // no "LuckOut" ad ready: the egg opens at once
    // Times add up from the opening: 0.1 s is before the callback at 0.2 s and 0.25 s is after it.
    // The hand's timeline follows 0.3 s later, at about 0.5 s, so it is missing at 0.25 s and
    // present at 0.6 s. By 1.05 s the hand has grown to full size.
    seconds(0.1f);
    EXPECT_FALSE(dialog->getPlayArea()->isVisible()) << "the egg calls back 0.2 s after opening";
    seconds(0.15f);
    EXPECT_TRUE(dialog->getPlayArea()->isVisible());
    EXPECT_EQ(count(timelinesOf("btnGreen"), "in"), 1u);
    engine::Node* hand = dialog->getHandHolder();
    EXPECT_TRUE(hand->isVisible());
    // Visible but with no size yet: the growth has not begun.
    EXPECT_FLOAT_EQ(hand->getScale(), 0.0f);
    EXPECT_EQ(count(timelinesOf("IG_Shouzi"), "Default Timeline"), 0u);
    seconds(0.35f);
    EXPECT_EQ(count(timelinesOf("IG_Shouzi"), "Default Timeline"), 1u) << "with the growth after 0.3 s";
    seconds(0.45f);
    EXPECT_FLOAT_EQ(hand->getScale(), 1.0f);
}

TEST_F(LyGameLoseTest, TheLossIsReportedCountedOnceAndItsEndSentWithTheScene) {
    LyGameLose* dialog = lose(3);
    ASSERT_NE(dialog, nullptr);
    const auto& events = statisticsEvents();
    ASSERT_EQ(events.size(), 3u);  // start, fail, upload
    EXPECT_EQ(events[1].kind, "fail");
    EXPECT_EQ(events[2].kind, "uploadReplay");
    EXPECT_EQ(events[2].replayState, REPLAY_STATE_LOSE);
    EXPECT_EQ(events[2].numbers.size(), 8u);
    EXPECT_EQ(playsOf("sound_game_lose.mp3"), 1u);
    EXPECT_EQ(PlayerData::getInstance()->getLevelMes(1)->failCounter, 1);

    // Retried: the next attempt's loss counts once more, and the count survives a restart.
    dialog->onPlayClick(nullptr, 0);
    // Cleared after the click, so the list compared below holds only what the change of scenes
    // sends.
    building::CtlSdkEvent::getInstance()->clearSentEvents();
    seconds(2);
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getSentEvents(),
              (strings{"LevelEnd", "LevelEvaluate1", "LevelEvaluate2", "LevelStart"}))
        << "the old dialog went with its scene";
    ASSERT_NE(M3GVar::_lyGame, nullptr);
    M3GVar::_lyGame->onGameLose(LOSE_TYPE_MOVE_LIMIT);
    frames(1);
    // The counter is read again after a restart, so it must come from stored data and not from
    // memory.
    restart();
    EXPECT_EQ(PlayerData::getInstance()->getLevelMes(1)->failCounter, 2);
}

// Traced through the rounds, the counter goes 1, 1, 2, 3: round 1 asks for "Before" but finds it
// not ready, which does not count, and the win in round 3 counts like a loss. Once it stands at 3,
// rounds 4 and 5 use "After", and the counter stays there.
TEST_F(LyGameLoseTest, TheGameOverCounterCountsReadyBeforePagesAtEveryGameEnd) {
    strings shown;
    for (int round = 0; round < 6; ++round) {
        // Round 1 finds no "Before" ready; round 3 ends in a win.
        if (round != 1) ads.load("Before");
        ads.load("After");
        if (round == 3) {
            setMaxLevel(6);
            // Enters the level that lose() loaded in an earlier round; only the highest level is
            // set again.
            game_ = enterLevel();
            LyGameWin* win = LyGameWin::Layer();
            ASSERT_NE(win, nullptr);
            game_->addChild(win);
            win->initGameWin(1);
            win->playAnimIn();
            // Waits just past the end of the win's entrance, so that its page has been asked for
            // before the name is read.
            seconds(win->iAnimTime(win->entranceName()) + 0.02f);
        } else {
            ASSERT_NE(lose(6), nullptr);
        }
        shown.push_back(interstitials()->getCurrentShowingPageName());
        // Closed before the next round, because an ad still on screen would make the next show be
        // refused.
        ads.close(shown.back());
        leaveLevel();
    }
    EXPECT_EQ(shown, (strings{"Before", "Before", "Before", "Before", "After", "After"}));
    EXPECT_EQ(M3GVar::_gameOverCount, 3);
}

TEST_F(LyGameLoseTest, WithAnotherInterstitialOnScreenNothingIsShownAndItsCallbackNeverRuns) {
    ads.load("LuckOut");
    interstitials()->show("LuckOut", [] {});
    ASSERT_TRUE(interstitials()->isShowing());
    // Made ready, so the only thing in the way of this page is the ad already on screen.
    ads.load("Before");
    ASSERT_NE(lose(6), nullptr);
    ads.close("LuckOut");  // the other ad closes
    frames(2);
    EXPECT_EQ(interstitialRequests("preload"), (strings{"LuckOut"})) << "no preload of \"Before\" by its callback";
    // The end time belongs to the callback of the refused show and so stays 0, although the start
    // time was taken.
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getAdTimeEt(), 0);
    EXPECT_GT(building::CtlSdkEvent::getInstance()->getAdTimeSt(), 0) << "the start stays unpaired";
}

TEST_F(LyGameLoseTest, EmptiesTheFreeBoostsAndPlaysItsIntroByTheHighestLevel) {
    for (int maxLevel : {6, 7}) {
        setMaxLevel(maxLevel);
        loadLevel({{0, 10}});
        LyGame* game = enterLevel();
        // Puts one free boost in the list, so that finding it empty after the loss means
        // something.
        M3GVar::_boostCandyFreeArray.push_back({BOOST_TYPE_BOMB, CANDY_COLOR_NONE});
        engine::AnimationManager::clearPlayRecords();
        game->onGameLose(LOSE_TYPE_MOVE_LIMIT);
        EXPECT_TRUE(M3GVar::_boostCandyFreeArray.empty());
        EXPECT_EQ(timelinesOf("lyGameLose"), (strings{maxLevel < 7 ? "in_goal" : "in_egg"})) << maxLevel;
        runningScene()->removeChild(game);
        frames(1);
    }
}

TEST_F(LyGameLoseTest, RetryStartsOneLevelTransition) {
    loadLevel({{0, 10}});
    LyGame* game = enterLevel();
    game->setName("first");
    game->onGameLose(LOSE_TYPE_MOVE_LIMIT);
    LyGameLose* dialog = nullptr;
    // Keeps the last match; null after the loop means that no lose dialog was opened.
    for (engine::Node* child : game->getChildren())
        if (auto* lose = dynamic_cast<LyGameLose*>(child)) dialog = lose;
    ASSERT_NE(dialog, nullptr);
    dialog->onPlayClick(nullptr, 0);
    // A second click before the transition has finished must change nothing: one video preload and
    // one transition layer are expected for both clicks together.
    dialog->onPlayClick(nullptr, 0);
    EXPECT_EQ(videoRequests("preload"), (strings{"Video1"}));
    auto* loading = dynamic_cast<AppLoading*>(runningScene()->getChildByTag(LyGame::kTransitionTag));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getResType(), RES_LOAD_TYPE_LEVEL);
    size_t transitions = 0;
    // The comparison adds 1 for each child with the tag, so a second layer would be seen even
    // though getChildByTag() returns just one.
    for (engine::Node* child : runningScene()->getChildren()) transitions += child->getTag() == LyGame::kTransitionTag;
    EXPECT_EQ(transitions, 1u);

    seconds(2);
    ASSERT_NE(M3GVar::_lyGame, nullptr);
    EXPECT_NE(M3GVar::_lyGame->getName(), "first") << "a new level scene";
    EXPECT_EQ(runningScene()->getChildByTag(LyGame::kLayerTag), M3GVar::_lyGame);
}

}  // namespace
