/*
 * Enters complete level scenes and checks how they are built, how they react during play and how
 * they end. A test describes its goals and moves with loadLevel, gets the scene from enterLevel,
 * then calls the scene or the controllers and reads the outcome from nodes, played timelines,
 * sounds and reported events. Controllers and M3GVar are shared by the whole process, so tests
 * that open several levels remove the old scene and run one frame before loading the next. The
 * end-of-level tests use a derived fixture that finds the win dialog among the scene's children.
 */
#include "Match3-Class/UI/LyGame.h"

#include <gtest/gtest.h>

#include "App-Class/AppLoading.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Efx/CaptureNode.h"
#include "Match3-Class/UI/CellGoal.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGameLose.h"
#include "Match3-Class/UI/LyGameWin.h"
#include "Match3-Class/UI/LySettings.h"
#include "Match3-Class/UI/TutorialNode.h"
#include "Match3-Class/UI/lyGameContinue.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "SceneFixture.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"

using engine::Vec2;

namespace {

class LyGameTest : public game_test::SceneFixture {
protected:
    // The counter is a nested layout with labels of its own, so the label has to be looked up in
    // that layer and not in the game. The cast is unchecked and relies on the layout giving
    // moveLimitNd a QCoreLayer.
    static std::string moveText(LyGame* game) {
        return static_cast<QCoreLayer*>(game->getByName("moveLimitNd"))->getLabel("lbMoveLimit1")->getString();
    }
    // Transitions hang on the running scene and not on the level, which is why they can be counted
    // after the level has been removed.
    static size_t transitions() {
        size_t n = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            n += child->getTag() == LyGame::kTransitionTag;
        return n;
    }
    // Looks at direct children only and returns the first that is a T or derives from it, or null
    // if there is none.
    template <class T>
    static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }
};

TEST_F(LyGameTest, TheLayoutBuildsTheSceneWithEveryMember) {
    M3GVar::_lvId = 1;
    loadLevel({{0, 10}});
    // Has to exist before the level is entered in order to catch what is logged while the layout
    // is being built. Records with other tags are ignored, and warnings under the two tags are
    // accepted.
    engine::CapturingLog log;
    LyGame* game = enterLevel();
    for (const auto& record : log.records()) {
        if (record.tag == "Layout" || record.tag == "LyGame") {
            EXPECT_LT(record.level, engine::LogLevel::Error) << record.text;
        }
    }
    EXPECT_EQ(M3GVar::_lyGame, game);
    EXPECT_EQ(game->getLabel("lbLevel")->getString(), "1");
    EXPECT_EQ(game->getByName("lyWater")->getParent(), game);
    ASSERT_NE(game->getSettings(), nullptr);
    EXPECT_EQ(game->getSettings()->getParent(), game);
    EXPECT_EQ(game->getSettings()->getSceneType(), SCENE_TYPE_GAME);
    EXPECT_NE(dynamic_cast<CaptureNode*>(game->getByName("nd_shake2")->getParent()), nullptr)
        << "the capture node took the shaking node's place";
    EXPECT_EQ(TutorialNode::getRegisteredFocusLayer("LyGame"), game);
    ASSERT_NE(M3GVar::_IG_TileMap, nullptr);
    EXPECT_EQ(game->getLyEfx()->getContentSize(), engine::Size(810, 900));
    EXPECT_FLOAT_EQ(game->getLyEfx()->getScale(), M3GVar::_tileMapScale);
    EXPECT_FLOAT_EQ(M3GVar::_IG_TileMap->getScale(), M3GVar::_tileMapScale);

    const auto& events = statisticsEvents();
    // One start must be reported exactly once. The size is asserted so that the index below cannot
    // run past the list.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, "start");
    EXPECT_EQ(events[0].levelType, 24);
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getSentEvents(), (strings{"LevelStart"}));

    // The removed scene must take itself out of the global pointer and the focus registry, or
    // later users of either would reach a dead node.
    runningScene()->removeChild(game);
    frames(1);
    EXPECT_EQ(M3GVar::_lyGame, nullptr);
    EXPECT_EQ(TutorialNode::getRegisteredFocusLayer("LyGame"), nullptr);
}

TEST_F(LyGameTest, TallWindowsRaiseTheBoardAndItsLayers) {
    // The raise is half of the height above 1180: a window of 1280 is 100 taller, which gives 50.
    // The board and its effect layers must share the value, or effects would appear beside their
    // cells.
    const std::pair<float, float> cases[] = {{1180, 0}, {1200, 10}, {1280, 50}};
    for (const auto& [height, raise] : cases) {
        setWindowHeight(height);
        loadLevel({{0, 10}});
        LyGame* game = enterLevel();
        for (engine::Node* layer : {static_cast<engine::Node*>(M3GVar::_IG_TileMap), game->getLyEfx(), game->getLyEfxDown(),
                                    game->getLyEfxDownOne(), game->getLyEfxUpOne(), game->getLyCol()}) {
            EXPECT_EQ(layer->getPosition(), Vec2(0, raise)) << "window " << height << ", " << layer->getName();
        }
        runningScene()->removeChild(game);
        frames(1);
    }
}

TEST_F(LyGameTest, TheMoveCounterPlaysItsTipFromTenMovesOnUntilTheLevelIsWon) {
    // One candy wins this level and eleven moves start it just above the tip's threshold, so one
    // move crosses to ten and one report is enough to win.
    loadLevel({{0, 1}}, 11);
    LyGame* game = enterLevel();
    EXPECT_EQ(moveText(game), "11");
    EXPECT_EQ(count(timelinesOf("lyMoveLimit"), "tip"), 0u);

    CtlMoveLimit::getInstance()->reduceMoveNum();  // refreshes the counter
    EXPECT_EQ(moveText(game), "10");
    EXPECT_EQ(count(timelinesOf("lyMoveLimit"), "tip"), 1u);

    // The goal {0, 1} is met by this single report. The next move still has to lower the text to
    // 9, but the tip count must stay at 1.
    CtlWinCondition::getInstance()->checkWinCandyCondition(WIN_CANDY_COLOR_1);
    ASSERT_TRUE(CtlWinCondition::getInstance()->isGameWin());
    CtlMoveLimit::getInstance()->reduceMoveNum();
    EXPECT_EQ(moveText(game), "9");
    EXPECT_EQ(count(timelinesOf("lyMoveLimit"), "tip"), 1u);
}

TEST_F(LyGameTest, GoalCellsArePlacedByTheLayoutsPropertiesAndCountedAsGoals) {
    loadLevel({{0, 10}, {7, 4}});
    LyGame* game = enterLevel();
    ASSERT_EQ(game->getCellGoals().size(), 2u);
    EXPECT_EQ(game->getCellGoal(0)->getParent(), game->getByName("ndGoal"));
    // The property name is the number of goals followed by the cell's place counted from one, so
    // "2_1" holds the x of the first of two cells.
    EXPECT_EQ(game->getCellGoal(0)->getPosition(), Vec2(game->getCustomInt("2_1"), 0));
    EXPECT_EQ(game->getCellGoal(1)->getPosition(), Vec2(game->getCustomInt("2_2"), 0));
    EXPECT_EQ(game->getCellGoal(1)->getTarget(), 4);
    // With equal values the two position checks above could not tell swapped cells apart.
    EXPECT_NE(game->getCustomInt("2_1"), game->getCustomInt("2_2"));
    const std::vector<std::pair<int32_t, int32_t>> reported{{0, 10}, {7, 4}};
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getWinTypes(), reported);

    engine::CapturingLog log;
    // Index 2 is one past the last of the two cells. Both bad indexes must give null and leave one
    // log line each, hence the count of 2.
    EXPECT_EQ(game->getCellGoal(2), nullptr);
    EXPECT_EQ(game->getCellGoal(-1), nullptr);
    EXPECT_EQ(log.count("out of range"), 2u);
}

TEST_F(LyGameTest, OneGoalSitsAtItsOwnPlaceAndThreeKeepTheOrigin) {
    loadLevel({{2, 5}});
    LyGame* game = enterLevel();
    EXPECT_EQ(game->getCellGoal(0)->getPosition(), Vec2(game->getCustomInt("1_1"), 0));
    runningScene()->removeChild(game);
    frames(1);

    // With three goals the cells get no x of their own from the code under test: all stay at (0,
    // 0) inside their parent.
    loadLevel({{0, 5}, {1, 5}, {2, 5}});
    game = enterLevel();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game->getCellGoal(i)->getPosition(), Vec2(0, 0));
}

TEST_F(LyGameTest, AStarReachedLightsItsMark) {
    loadLevel({{0, 10}});
    enterLevel();
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The star number itself travels in the pointer argument; it is not an address and must not be
    // dereferenced. Star 2 plays "enable" once, while 4 has no mark and must play nothing, so the
    // list holds a single entry.
    events->dispatchCustomEvent("EVENT_STAR_REACH", reinterpret_cast<void*>(intptr_t{2}));
    events->dispatchCustomEvent("EVENT_STAR_REACH", reinterpret_cast<void*>(intptr_t{4}));
    EXPECT_EQ(timelinesOf("lyGameStar"), (strings{"enable"}));
}

TEST_F(LyGameTest, TheSettingsDrawerIsUntouchableWhileTheLevelOpensAndHiddenOnTheFirstLevel) {
    // The drawer's visibility follows the highest unlocked level, 1 against 2, whereas touch is
    // off after entry in both rounds until enableSetting(true) is called.
    for (int maxLevel : {1, 2}) {
        setMaxLevel(maxLevel);
        loadLevel({{0, 10}});
        LyGame* game = enterLevel();
        EXPECT_EQ(game->getSettings()->isVisible(), maxLevel != 1) << maxLevel;
        EXPECT_FALSE(game->getSettings()->isCanTouch());
        game->enableSetting(true);
        EXPECT_TRUE(game->getSettings()->isCanTouch());
        runningScene()->removeChild(game);
        frames(1);
    }
}

TEST_F(LyGameTest, BackToTheMapStartsOneTransitionOnly) {
    loadLevel({{0, 10}});
    enterLevel();
    LyGame::backToMap();
    // This call comes while the first transition is pending. If it were taken, the pop level would
    // be 4; the 0 read below shows that the first request stands unchanged.
    LyGame::backToMapAndRetry(4);
    LyGame::backToMap();
    EXPECT_EQ(transitions(), 1u);
    auto* loading = static_cast<AppLoading*>(runningScene()->getChildByTag(LyGame::kTransitionTag));
    EXPECT_EQ(loading->getResType(), RES_LOAD_TYPE_MAP);
    EXPECT_EQ(loading->getPopLevelId(), 0);
    // Long enough for the transition to take down the level and then remove itself from the
    // running scene.
    seconds(2);
    EXPECT_EQ(M3GVar::_lyGame, nullptr) << "the transition removed the level";
    EXPECT_EQ(transitions(), 0u);
}

TEST_F(LyGameTest, TheMoveLightRunsEveryTwelveSeconds) {
    loadLevel({{0, 10}});
    enterLevel();
    // Counts plays of the timelines named "1", "2" and "3" since the record was last cleared,
    // whichever node played them.
    auto lights = [] {
        size_t n = 0;
        for (const auto& record : engine::AnimationManager::playRecords())
            n += record.timeline == "1" || record.timeline == "2" || record.timeline == "3";
        return n;
    };
    // The empty candy views replay their timeline every frame, so the record is read in windows.
    seconds(11.9f);
    EXPECT_EQ(lights(), 0u);
    engine::AnimationManager::clearPlayRecords();
    // This window reaches from 11.9 to 12.1 seconds and so spans the first run. Another 11.7
    // seconds lead to 23.8, and the second window then covers the run at 24.
    seconds(0.2f);
    EXPECT_EQ(lights(), 4u) << "one candy of each of the four colours";
    seconds(11.7f);
    engine::AnimationManager::clearPlayRecords();
    seconds(0.2f);
    EXPECT_EQ(lights(), 4u);
}

// --- End of the level ------------------------------------------------------------------------

class LyGameEndTest : public LyGameTest {
protected:
    // Null until a win has added the dialog, which is a direct child of the level scene.
    LyGameWin* winDialog(LyGame* game) { return childOf<LyGameWin>(game); }
};

TEST_F(LyGameEndTest, AWinShowsTheDialogAfterTheOutTimeline) {
    loadLevel({{0, 10}});
    LyGame* game = enterLevel();
    // The dialog is added at once but stays hidden while "out1" plays, so its presence and its
    // visibility are checked separately.
    game->onGameWin(2);
    LyGameWin* dialog = winDialog(game);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), LyGame::kWinDialogZ);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(count(timelinesOf("lyGame"), "out1"), 1u);
    EXPECT_EQ(playsOf("sound_ccb_lygame_out.mp3"), 1u);
    // The extra 0.02 seconds carry the clock past the end of the timeline. The entrance name then
    // contains the star count, "in2" for two stars.
    seconds(game->iAnimTime("out1") + 0.02f);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getStars(), 2);
    EXPECT_EQ(count(timelinesOf("lyGameWin"), "in2"), 1u);
}

TEST_F(LyGameEndTest, ZeroStarsBecomeOneToThree) {
    // The star count is bounded here but not fixed, so twelve fresh levels give a value outside 1
    // to 3 repeated chances to show up.
    for (int round = 0; round < 12; ++round) {
        loadLevel({{0, 10}});
        LyGame* game = enterLevel();
        CtlWinCondition::getInstance()->skipBonusTime();
        game->onGameWin(0);
        const int stars = winDialog(game)->getStars();
        EXPECT_GE(stars, 1);
        EXPECT_LE(stars, 3);
        runningScene()->removeChild(game);
        frames(1);
    }
}

TEST_F(LyGameEndTest, ASkippedBonusTimeOpensTheDialogAtOnceAndKeepsTheWater) {
    loadLevel({{8, 2}});
    LyGame* game = enterLevel();
    ASSERT_TRUE(game->isFilbertLevel());
    engine::Node* water = game->getWater();
    // The score must be in place before the skip, because the skip opens the dialog immediately
    // and the stars earned by then choose "in3-1".
    CtlGameScore::getInstance()->addScore(1000000);  // three stars
    CtlWinCondition::getInstance()->skipBonusTime();  // opens the win dialog
    EXPECT_TRUE(winDialog(game)->isVisible());
    EXPECT_EQ(count(timelinesOf("lyGame"), "out1"), 0u);
    EXPECT_EQ(count(timelinesOf("lyGameWin"), "in3-1"), 1u);
    // The lowering takes about two seconds after an ordinary win, so three seconds would be enough
    // to see the water removed.
    seconds(3);
    EXPECT_NE(water->getParent(), nullptr) << "not lowered";
}

TEST_F(LyGameEndTest, AWinAfterTheBonusTimeLowersTheWater) {
    loadLevel({{8, 2}});
    LyGame* game = enterLevel();
    engine::Node* water = game->getWater();
    const Vec2 start = water->getPosition();
    // The water sinks over time and is detached at the end: after one second it is lower than at
    // the start, and after 2.1 seconds it has no parent.
    game->onGameWin(1);
    EXPECT_EQ(playsOf("sound_die_candy_11_down.mp3"), 1u);
    seconds(1);
    EXPECT_LT(water->getPositionY(), start.y);
    seconds(1.1f);
    EXPECT_EQ(water->getParent(), nullptr);
    EXPECT_TRUE(game->isFilbertLevel()) << "still a water level";
}

TEST_F(LyGameEndTest, TheSkipButtonShowsAboveLevelTenWithTheWinSoundUnlessAGoalIsKind25) {
    struct Case {
        int maxLevel;
        int goalKind;
        bool shown;
        size_t winSounds;
    };
    // Highest level 10 is the last without a button and 11 the first with one. Goal kind 25 keeps
    // the button but drops the win sound, so the two results are listed separately.
    const Case cases[] = {{10, 0, false, 0}, {11, 0, true, 1}, {11, 25, true, 0}};
    for (const Case& c : cases) {
        setMaxLevel(c.maxLevel);
        loadLevel({{c.goalKind, 3}});
        LyGame* game = enterLevel();
        // Sounds are compared as a difference so that plays recorded before the button appears do
        // not count.
        const size_t before = playsOf("sound_game_win.mp3");
        engine::Clock::setMonotonicSeconds(engine::Clock::monotonicSeconds() + 1);
        game->showSkipBtn();
        ASSERT_EQ(game->getSkipLayer() != nullptr, c.shown) << c.maxLevel << "/" << c.goalKind;
        EXPECT_EQ(playsOf("sound_game_win.mp3") - before, c.winSounds) << c.maxLevel << "/" << c.goalKind;
        if (c.shown) {
            EXPECT_EQ(game->getSkipLayer()->getLocalZOrder(), LyGame::kSkipLayerZ);
            QCoreBtn* skip = game->getSkipLayer()->getCoreBtn("skipBtn");
            ASSERT_NE(skip, nullptr);
            // Calls the button's handler directly, without a touch. The skip flag is kept by the
            // win controller and not by the scene, so it would carry over into the next level if
            // the dying scene did not clear it.
            skip->clickCallback(skip, 0);
            EXPECT_TRUE(CtlWinCondition::getInstance()->isSkip());
            // Removing the button hides its layer but leaves it in place, so getSkipLayer can
            // still be asked afterwards.
            game->removeSkipBtn();
            EXPECT_FALSE(game->getSkipLayer()->isVisible());
        }
        runningScene()->removeChild(game);
        frames(1);
        EXPECT_FALSE(CtlWinCondition::getInstance()->isSkip()) << "reset when the scene dies";
    }
}

TEST_F(LyGameEndTest, ALossOpensTheLoseDialogAndAContinueOfferKeepsTheType) {
    loadLevel({{0, 10}});
    LyGame* game = enterLevel();
    // The offer must pass on the exact lose type it was given. The loss reported afterwards opens
    // its own dialog, although the offer has not been answered.
    game->onGameContinue(LOSE_TYPE_MOVE_LIMIT_2);
    lyGameContinue* offer = childOf<lyGameContinue>(game);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getLoseType(), LOSE_TYPE_MOVE_LIMIT_2);
    game->onGameLose(LOSE_TYPE_MOVE_LIMIT);
    EXPECT_NE(childOf<LyGameLose>(game), nullptr);
}

}  // namespace
