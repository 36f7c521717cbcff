/*
 * Follows the goal tip from its creation with the level to the start of the board. Entering a
 * level adds the tip to the scene, where it waits for the enter-game event; the event plays an
 * entrance chosen by the number of goals, the tip then removes itself, the scene's own entrance
 * runs and the board starts. A tap replaces the first part of that path with a closing timeline,
 * after which a late event must have no effect. The tests sample just before and just after a
 * timeline's end to prove this order.
 */
#include "Match3-Class/UI/LyGameTip.h"

#include <gtest/gtest.h>

#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/UI/CellGoal.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "SceneFixture.h"
#include "engine/core/EventDispatcher.h"

namespace {

TEST(LyGameTipLayout, ChosenByLevelAndHighestUnlockedLevel) {
    struct Case {
        int level;
        int maxLevel;
        const char* file;
    };
    // Level 1 uses lyGameTip1 while the highest level is at most 6 and changes to lyGameTip at 7.
    // The level counts too: with the highest level at 5, level 3 still gets lyGameTip1 but level 5
    // does not.
    const Case cases[] = {{1, 1, "lyGameTip1"}, {1, 7, "lyGameTip"}, {3, 5, "lyGameTip1"},
                          {5, 5, "lyGameTip"},  {1, 6, "lyGameTip1"}, {4, 7, "lyGameTip"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LyGameTip::layoutFileFor(c.level, c.maxLevel), c.file) << c.level << " at " << c.maxLevel;
    }
}

class LyGameTipTest : public game_test::SceneFixture {
protected:
    // Returns null once the tip has removed itself, which the tests use to see that it has closed.
    LyGameTip* tipOf(LyGame* game) {
        for (engine::Node* child : game->getChildren())
            if (auto* tip = dynamic_cast<LyGameTip*>(child)) return tip;
        return nullptr;
    }
    // Entering a level in these tests does not send this event, so the tip stays until a test
    // sends it.
    static void enterGame() {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(LyGameTip::kEnterGameEvent);
    }
};

TEST_F(LyGameTipTest, ShowsTheFirstTwoGoalsAndWaitsForTheEnterEvent) {
    // Three goals are loaded but the tip has two places. Each place must hold exactly one cell,
    // tagged with its index, and the goal kinds 0 and 7 are recognised by the layouts that play
    // "tip".
    loadLevel({{0, 10}, {7, 4}, {2, 3}});
    LyGame* game = enterLevel();
    LyGameTip* tip = tipOf(game);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLayoutName(), "lyGameTip1");
    for (int i = 0; i < 2; ++i) {
        engine::Node* place = tip->getGoalNode(i);
        ASSERT_EQ(place->getChildrenCount(), 1u);
        auto* cell = dynamic_cast<CellGoal*>(place->getChildren()[0]);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTag(), i);
    }
    EXPECT_EQ(timelinesOf("Candy_1_1_Goal"), (strings{"tip"}));
    EXPECT_EQ(timelinesOf("Tile_Paper_Goal"), (strings{"tip"}));
    seconds(5);
    EXPECT_EQ(tipOf(game), tip) << "held until the transition ends";
    EXPECT_FALSE(M3GVar::_IG_TileMap->isStarted());
}

TEST_F(LyGameTipTest, TheEntranceByGoalCountStartsTheBoardAndRemovesTheTip) {
    for (int goals : {1, 2}) {
        std::vector<std::pair<int, int>> list{{0, 10}};
        if (goals == 2) list.push_back({1, 10});
        loadLevel(list);
        LyGame* game = enterLevel();
        LyGameTip* tip = tipOf(game);
        // Drops what was played while the level was built, so the list compared below contains the
        // entrance alone.
        engine::AnimationManager::clearPlayRecords();
        enterGame();
        EXPECT_EQ(playsOf("sound_game_targetTip_start.mp3"), static_cast<size_t>(goals));
        const std::string entrance = goals == 2 ? "in2" : "in1";
        EXPECT_EQ(timelinesOf("lyGameTip1"), (strings{entrance}));
        // Stops 0.05 seconds before the entrance ends; the next step goes 0.05 seconds beyond it.
        // The tip must leave between the two.
        seconds(tip->iAnimTime(entrance) - 0.05f);
        EXPECT_EQ(tipOf(game), tip);
        seconds(0.1f);
        EXPECT_EQ(tipOf(game), nullptr);
        // Leaves time for the scene's own entrance, which runs between the tip's removal and the
        // start of the board.
        seconds(3);
        EXPECT_TRUE(M3GVar::_IG_TileMap->isStarted()) << goals << " goals";
        runningScene()->removeChild(game);
        frames(1);
        engine::Clock::setMonotonicSeconds(engine::Clock::monotonicSeconds() + 1);
    }
}

TEST_F(LyGameTipTest, ATapClosesTheTipEarlyAndTheLaterEventChangesNothing) {
    // With 8 as the highest level the lyGameTip layout is chosen, the one whose touch button this
    // test presses.
    setMaxLevel(8);
    loadLevel({{0, 10}, {1, 10}});
    LyGame* game = enterLevel();
    LyGameTip* tip = tipOf(game);
    ASSERT_EQ(tip->getLayoutName(), "lyGameTip");
    QCoreBtn* touch = tip->getCoreBtn("lyTouch1");
    ASSERT_NE(touch, nullptr);
    touch->clickCallback(touch, 0);
    // "in2 out" is the name of one timeline, not two; the 2 stands for the two goals, as in "in2".
    EXPECT_EQ(count(timelinesOf("lyGameTip"), "in2 out"), 1u);
    // The board waits for the closing timeline: the scene's own entrance has not begun.
    seconds(tip->iAnimTime("in2 out") - 0.05f);
    EXPECT_EQ(tipOf(game), tip);
    EXPECT_EQ(count(timelinesOf(game->getLayoutName()), "in"), 0u);
    seconds(0.07f);
    EXPECT_EQ(tipOf(game), nullptr);
    EXPECT_EQ(count(timelinesOf(game->getLayoutName()), "in"), 1u);

    // The tip is gone, so the event must start neither its entrance nor its sound. The board still
    // starts, driven by the closing timeline.
    enterGame();
    EXPECT_EQ(count(timelinesOf("lyGameTip"), "in2"), 0u);
    EXPECT_EQ(playsOf("sound_game_targetTip_start.mp3"), 0u);
    seconds(3);
    EXPECT_TRUE(M3GVar::_IG_TileMap->isStarted());
}

TEST_F(LyGameTipTest, AWaterLevelHasItsWaterLowBeforeTheBoardStartsAndRaisedAfter) {
    loadLevel({{0, 10}, {8, 2}});
    LyGame* game = enterLevel();
    ASSERT_TRUE(game->isFilbertLevel());
    engine::Node* water = game->getWater();
    EXPECT_FALSE(game->getByName("imgBg")->isVisible());
    const auto& plays = engine::SkeletonAnimation::playRecords();
    ASSERT_FALSE(plays.empty());
    // The last skeleton animation played must be the looping low water, since the board has not
    // started yet.
    EXPECT_EQ(plays.back().animation, "low");
    EXPECT_TRUE(plays.back().loop);
    const float low = water->getPositionY();
    EXPECT_EQ(game->getWaterY(), 0);

    // The board's start raises it, once the tip's entrance and the scene's own have ended.
    enterGame();
    // One second after the event the entrances are still running and the water must not have
    // moved. After seven seconds in total it stands 165 higher, and getWaterY has changed from its
    // initial 0.
    seconds(1.0f);
    EXPECT_FLOAT_EQ(water->getPositionY(), low);
    seconds(6.0f);
    EXPECT_FLOAT_EQ(water->getPositionY(), low + 165);
    EXPECT_NE(game->getWaterY(), 0);
}

}  // namespace
