/*
 * Checks what the win dialog saves, plays, reports and shows, and how it leads back to the map.
 * The helper win() enters a level if none is open, adds the score, attaches the dialog, passes it
 * the stars and starts its entrance; nextLevel() discards the scene so that the next win gets a
 * new one. Some counters in M3GVar outlive a level, so the fast mode and interstitial tests run
 * several wins in a row. Saved results are read after restart(), which shows that they were stored
 * and not just held in memory.
 */
#include "Match3-Class/UI/LyGameWin.h"

#include <gtest/gtest.h>

#include "Common/Engine/EngineSwitches.h"
#include "Common/Engine/LayoutReaderAdditions.h"
#include "Common/Engine/QuorLayoutParticleSystemQuad.h"
#include "engine/layout/NodeLoaderLibrary.h"

#include "App-Class/AppLoading.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "SceneFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"

namespace {

class LyGameWinTest : public game_test::SceneFixture {
protected:
    // The scripted ads are installed after the base setup and before a level is entered, so the
    // loads made by the level start already go to the script.
    void SetUp() override {
        SceneFixture::SetUp();
        useScriptedAds();
        loadLevel({{0, 10}});
    }

    // A won level's dialog, as the level scene shows it.
    LyGameWin* win(int stars, int score = 0) {
        // Repeated wins share the open scene until nextLevel() clears game_. Failing the start's
        // preloads here leaves no page ready unless a test loads one itself.
        if (!game_) {
            ads.clearCalls();
            game_ = enterLevel();
            ads.failPreloads();  // the level start's own loads find nothing
        }
        // The score goes in before initGameWin, which records and displays it. The stars must
        // likewise be known before playAnimIn, because they select the entrance, for example "in2"
        // for two.
        CtlGameScore::getInstance()->addScore(score);
        LyGameWin* dialog = LyGameWin::Layer();
        EXPECT_NE(dialog, nullptr);
        game_->addChild(dialog, LyGame::kWinDialogZ);
        dialog->initGameWin(stars);
        dialog->playAnimIn();
        return dialog;
    }
    // A new level scene for the next win of the same process.
    void nextLevel() {
        runningScene()->removeChild(game_);
        // Without this reset the next win() would add its dialog to the removed scene.
        game_ = nullptr;
        frames(1);
        engine::Clock::setMonotonicSeconds(engine::Clock::monotonicSeconds() + 1);
    }
    // The returned record can be written to and is stored by saveLevelMes, as the best-score test
    // does. Fetch it again after restart().
    static PlayLvMes* record(int level) { return PlayerData::getInstance()->getLevelMes(level); }
    static ad::AdUtilsInterstitial* interstitials() { return ad::AdUtils::shared()->interstitial; }
    strings requests(const std::string& kind) const { return interstitialRequests(kind); }
    // Null while no transition has been started, so tests assert it before reading the pop level.
    static AppLoading* transition() {
        return dynamic_cast<AppLoading*>(
            engine::Director::getInstance()->getRunningScene()->getChildByTag(LyGame::kTransitionTag));
    }

    LyGame* game_ = nullptr;
};

TEST_F(LyGameWinTest, AWonLevelRecordsItsStarsAndBestScoreAndUnlocksTheNext) {
    setMaxLevel(3);
    // The level played is also the highest one unlocked, which is the case where a win raises the
    // maximum, here from 3 to 4.
    M3GVar::_lvId = 3;
    LyGameWin* dialog = win(2, 4200);
    EXPECT_EQ(dialog->getLabel("bmf_score")->getString(), "4200");
    EXPECT_EQ(dialog->getLabel("lbLevel")->getString(), "3");

    restart();  // what was saved
    PlayLvMes* saved = record(3);
    EXPECT_EQ(saved->star, 2);
    EXPECT_EQ(saved->score, 4200);
    EXPECT_TRUE(saved->complete);
    EXPECT_EQ(PlayerData::getInstance()->getMaxLevel(), 4);
}

TEST_F(LyGameWinTest, TheRecordKeepsItsBestStarsAndScore) {
    setMaxLevel(9);
    M3GVar::_lvId = 5;
    // Stores a better result than the coming win will bring: 3 stars against 1, and 9000 points
    // against 1500. Both old values must survive.
    record(5)->star = 3;
    record(5)->score = 9000;
    PlayerData::getInstance()->saveLevelMes(5);
    LyGameWin* dialog = win(0, 1500);
    EXPECT_EQ(dialog->getStars(), 1) << "no star becomes one";
    restart();
    EXPECT_EQ(record(5)->star, 3);
    EXPECT_EQ(record(5)->score, 9000);
    EXPECT_EQ(PlayerData::getInstance()->getMaxLevel(), 9) << "a replay unlocks nothing";
}

TEST_F(LyGameWinTest, ShortLevelNumbersShiftTheirHolder) {
    // The holder moves 15 for each digit missing from four: 7 lacks three digits and gives 45, 500
    // lacks one and gives 15, 1000 lacks none.
    const std::pair<int, float> cases[] = {{7, 45}, {42, 30}, {500, 15}, {999, 15}, {1000, 0}};
    for (const auto& [level, shift] : cases) {
        M3GVar::_lvId = level;
        LyGameWin* dialog = LyGameWin::Layer();
        engine::Node* holder = dialog->getByName("nd_level");
        // Read before the dialog is added, because the shift is applied when it enters the scene.
        const float before = holder->getPositionX();
        runningScene()->addChild(dialog);
        EXPECT_FLOAT_EQ(holder->getPositionX() - before, shift) << level;
    }
}

TEST_F(LyGameWinTest, FastModeFromTheThirdWinAboveLevelTwentyPlaysTheShortEntrance) {
    setMaxLevel(30);
    // It is the highest level, 30, that meets the condition for fast mode; the level played is
    // merely 10.
    M3GVar::_lvId = 10;
    for (int round = 1; round <= 3; ++round) {
        LyGameWin* dialog = win(2);
        const bool fast = round == 3;
        EXPECT_EQ(dialog->isFastMode(), fast) << round;
        EXPECT_EQ(dialog->entranceName(), fast ? "in2-1" : "in2") << round;
        // The layout gives the star's time in thirtieths of a second, so a value of 15 would mean
        // half a second. Fast mode reads a separate property to match its shorter timeline.
        const int frames30 = dialog->getCustomInt(fast ? "1star_timekuai1" : "1star_time1");
        ASSERT_GT(frames30, 0);
        EXPECT_FLOAT_EQ(dialog->starSoundDelay(), frames30 / 30.0f);
        const size_t before = playsOf("sound_ccb_matchNewStar3.mp3");
        // The sound must fall between 0.05 seconds before and 0.05 seconds after its delay. It is
        // counted against an earlier reading because previous rounds played it too.
        seconds(frames30 / 30.0f - 0.05f);
        EXPECT_EQ(playsOf("sound_ccb_matchNewStar3.mp3"), before);
        seconds(0.1f);
        EXPECT_EQ(playsOf("sound_ccb_matchNewStar3.mp3"), before + 1);
        nextLevel();
    }
    EXPECT_EQ(M3GVar::_passLv, 3);
}

TEST_F(LyGameWinTest, ASkippedBonusTimePlaysTheShortEntranceAndDelaysTheStarSound) {
    CtlWinCondition::getInstance()->skipBonusTime();
    LyGameWin* dialog = win(3);
    EXPECT_EQ(dialog->entranceName(), "in3-1");
    EXPECT_EQ(count(timelinesOf("lyGameWin"), "in3-1"), 1u);
    // A skipped bonus time uses the same property as fast mode but adds 0.3 seconds on top.
    EXPECT_FLOAT_EQ(dialog->starSoundDelay(), dialog->getCustomInt("1star_timekuai1") / 30.0f + 0.3f);
}

TEST_F(LyGameWinTest, TheWinIsReported) {
    M3GVar::_lvId = 2;
    setMaxLevel(2);
    win(1, 700);
    const auto& events = statisticsEvents();
    // At least the level's start, its finish and the replay upload must be there. The finish is
    // expected directly before the upload, which is why both are read from the end.
    ASSERT_GE(events.size(), 3u);
    const auto& finish = events[events.size() - 2];
    EXPECT_EQ(finish.kind, "finish");
    EXPECT_EQ(finish.levelId, 2);
    // The second number is the score given to win(), and the upload must refer to the same replay
    // record as the finish.
    EXPECT_EQ(finish.numbers, (std::vector<int32_t>{0, 700, 0, 0, 0}));
    const auto& upload = events.back();
    EXPECT_EQ(upload.kind, "uploadReplay");
    EXPECT_EQ(upload.replayState, REPLAY_STATE_WIN);
    EXPECT_EQ(upload.record, finish.record);
    building::CtlSdkEvent* sdk = building::CtlSdkEvent::getInstance();
    EXPECT_EQ(sdk->getLvEndType(), 1);
    const strings& sent = sdk->getSentEvents();
    EXPECT_EQ(strings(sent.end() - 3, sent.end()), (strings{"LevelEnd", "LevelEvaluate1", "LevelEvaluate2"}));
}

TEST_F(LyGameWinTest, EndOfLevelInterstitialsByTheCountingRule) {
    // Up to level 5 none is shown; "LuckOut" is always preloaded.
    setMaxLevel(5);
    LyGameWin* dialog = win(1);
    // The interstitial is requested when the entrance has ended, so the check waits slightly
    // longer than that timeline.
    seconds(dialog->iAnimTime(dialog->entranceName()) + 0.02f);
    EXPECT_EQ(interstitials()->getCurrentShowingPageName(), "Unknown");
    EXPECT_EQ(requests("preload"), (strings{"LuckOut"}));
    nextLevel();

    // Three "Before" pages found ready, then "After" for the rest of the process.
    setMaxLevel(6);
    strings shown;
    for (int round = 0; round < 5; ++round) {
        // Both pages are made ready in each round, so the change from "Before" to "After" can come
        // from the count alone and not from a missing ad.
        ads.load("Before");
        ads.load("After");
        dialog = win(1);
        seconds(dialog->iAnimTime(dialog->entranceName()) + 0.02f);
        shown.push_back(requests("show").back());
        // Closes the page so that no interstitial is still showing when the next level is won.
        ads.close(shown.back());
        nextLevel();
    }
    EXPECT_EQ(shown, (strings{"Before", "Before", "Before", "After", "After"}));
    // Five rounds were played, but the count stops at 3: the two "After" pages do not raise it.
    EXPECT_EQ(M3GVar::_gameOverCount, 3);
    EXPECT_GT(building::CtlSdkEvent::getInstance()->getAdTimeEt(), 0);
}

TEST_F(LyGameWinTest, ABeforePageWithoutAnAdIsShownButNotCounted) {
    setMaxLevel(8);
    // No page was loaded and win() has failed the preloads, so "Before" becomes the current page
    // without a show request reaching the ads. Counting it would use up one of the three "Before"
    // turns.
    LyGameWin* dialog = win(1);
    seconds(dialog->iAnimTime(dialog->entranceName()) + 0.02f);
    EXPECT_EQ(interstitials()->getCurrentShowingPageName(), "Before");
    EXPECT_TRUE(requests("show").empty()) << "nothing ready to show";
    EXPECT_EQ(M3GVar::_gameOverCount, 0);
    // The failed show loads the page; the dialog's closing step then finds it loading.
    EXPECT_EQ(requests("preload"), (strings{"Before", "LuckOut"}));
}

TEST_F(LyGameWinTest, ContinueFliesAStarAndRetriesFromTheMapAfterANewLevel) {
    setMaxLevel(12);
    // Winning the highest level unlocks 13, and that new level is the one the transition must open
    // on the map.
    M3GVar::_lvId = 12;
    building::PlayerData::getInstance()->setStarNum(4);
    LyGameWin* dialog = win(3);
    EXPECT_EQ(PlayerData::getInstance()->getMaxLevel(), 13);
    QCoreLayer* topStar = dialog->getCoreLayer("topStar");
    EXPECT_EQ(topStar->getLabel("starNum")->getString(), "4");

    QCoreBtn* button = dialog->getCoreBtn("btnContinue");
    button->clickCallback(button, 0);
    QCoreBtn* other = dialog->getCoreBtn("btnX");
    other->clickCallback(other, 0);  // a second press flies no second star
    EXPECT_EQ(count(timelinesOf("lyCenterStar"), "fei"), 1u);
    // The star is credited when its flight lands, between 0.7 and 0.9 seconds after the press.
    // Until then the stored number stays at 4.
    seconds(0.7f);
    EXPECT_EQ(building::PlayerData::getInstance()->getStarNum(), 4);
    seconds(0.2f);
    EXPECT_EQ(building::PlayerData::getInstance()->getStarNum(), 5);
    EXPECT_EQ(topStar->getLabel("starNum")->getString(), "5");
    EXPECT_EQ(count(timelinesOf("lyTopStar"), "feidao"), 1u);
    EXPECT_FALSE(dialog->getCoreLayer("centerStar")->isVisible());
    ASSERT_NE(transition(), nullptr);
    EXPECT_EQ(transition()->getPopLevelId(), 13);
}

TEST_F(LyGameWinTest, AReplayedLevelGoesBackToTheMapPlainly) {
    setMaxLevel(13);
    // Level 5 lies below the highest level, so the win unlocks nothing and the transition carries
    // 0 instead of a level to open.
    M3GVar::_lvId = 5;
    LyGameWin* dialog = win(1);
    QCoreBtn* button = dialog->getCoreBtn("btnX");
    button->clickCallback(button, 0);
    seconds(1);
    ASSERT_NE(transition(), nullptr);
    EXPECT_EQ(transition()->getPopLevelId(), 0);
}

TEST_F(LyGameWinTest, TheBackKeyLeavesWithoutTheStar) {
    building::PlayerData::getInstance()->setStarNum(4);
    win(2);
    engine::Director::getInstance()->getEventDispatcher()->pressBackKey();
    EXPECT_EQ(playsOf("sound_lysetting_close.mp3"), 1u);
    ASSERT_NE(transition(), nullptr);
    // Two seconds are longer than a star's flight, so a star credited late would show here. The
    // back key starts the transition without one.
    seconds(2);
    EXPECT_EQ(building::PlayerData::getInstance()->getStarNum(), 4);
}

TEST_F(LyGameWinTest, TheStarFlightHidesAndStopsTheTwoLayoutEmitters) {
    // The loaders must be registered before the dialog is built, because they decide which class
    // the layout's emitters are created as.
    LayoutReaderAdditions::registerDefaultLoaders();
    EngineSwitches::setParticleVisibleReset(true);
    LyGameWin* dialog = win(3);
    QCoreLayer* centerStar = dialog->getCoreLayer("centerStar");
    ASSERT_NE(centerStar, nullptr);
    std::vector<QuorLayoutParticleSystemQuad*> emitters;
    for (const char* name : {"particle1", "particle2"}) {
        QuorLayoutParticleSystemQuad* emitter = centerStar->getQuorLayoutParticle(name);
        ASSERT_NE(emitter, nullptr) << name;
        EXPECT_TRUE(emitter->isActive());
        emitters.push_back(emitter);
    }
    // Lets the emitters run first, so that there are live particles when the flight hides them.
    frames(30);
    EXPECT_GT(emitters[0]->getParticleCount(), 0);
    QCoreBtn* button = dialog->getCoreBtn("btnContinue");
    button->clickCallback(button, 0);
    seconds(0.2f);
    for (QuorLayoutParticleSystemQuad* emitter : emitters) {
        EXPECT_FALSE(emitter->isVisible());
        EXPECT_FALSE(emitter->isActive()) << "hiding stops the emission";
    }
    // The loader library is shared by the process, so it is put back for the tests that follow.
    engine::NodeLoaderLibrary::resetDefaultLoaders();
}

}  // namespace
