// Turkey blocks: layers, the turkey's hops after a move, and the goal it counts when caught.
#include "Match3-Class/Candy/GameCandy20.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlCandy20.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

using game_test::BoardViewFixture;

constexpr int kTurkeyKind = 20;
// ORed onto the layer count in the data: 3 | kTurkey is a three-layer block that holds the turkey.
constexpr int kTurkey = GameCandy20::kTurkeyBit;
constexpr int kHopFrames = 22;  // 0.35 s and a frame

class GameCandy20Test : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        engine::SkeletonAnimation::clearPlayRecords();
        // The durations matter: a move_ of 0.3 s ends within a 0.35 s hop, so a block that was
        // left is back to normal when the hop is over, and idles of 0.2 s let many play in a short
        // run. Skins 1 to 3 match the layer counts.
        putResource("s_candy_20.skel", R"({"format": "skeleton", "version": 1, "width": 90, "height": 90,
            "bones": [{"name": "root"}], "skins": ["default", "1", "2", "3"], "events": [], "animations": [
            {"name": "normal", "duration": 1.0}, {"name": "normal_1", "duration": 0.2},
            {"name": "normal_2", "duration": 0.2}, {"name": "normal_3", "duration": 0.2},
            {"name": "normal_4", "duration": 0.2}, {"name": "move_1", "duration": 0.3},
            {"name": "move_2", "duration": 0.3}, {"name": "move_3", "duration": 0.3}]})");
        putResource("s_candy_20.atlas", R"({"format": "atlas", "version": 1, "pages": [], "regions": []})");
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
        goals = {{23, 3}};
    }
    void block(int x, int y, int data) { candyAt(x, y) = encodeCandyWord(kTurkeyKind, 0, data); }
    static GameCandy20* blockAt(int x, int y) { return static_cast<GameCandy20*>(candy(x, y)); }
    // An empty track has no current entry and gives an empty string. The cell must hold a turkey
    // block, as the cast is unchecked and the pointer is used at once.
    static std::string showing(int x, int y) {
        const auto* entry = blockAt(x, y)->getSpine()->getCurrent(0);
        return entry != nullptr ? entry->getAnimationName() : "";
    }
    static std::vector<std::string> turkeyPlays(const std::string& prefix) {
        std::vector<std::string> names;
        for (const auto& record : engine::SkeletonAnimation::playRecords()) {
            // rfind at position 0 tests for a prefix, so normal_ leaves out the plain normal.
            if (record.skeletonFile == "s_candy_20.skel" && record.animation.rfind(prefix, 0) == 0)
                names.push_back(record.animation);
        }
        return names;
    }
    static int goalLeft() { return CtlWinCondition::getInstance()->getConditionNumArray().at(0); }
    static void hit(int x, int y) {
        map()->beat(engine::Vec2(x, y), false);
        frames(16);  // the cell is back at rest after 0.25 s
    }
};

TEST_F(GameCandy20Test, ATurkeyAmongOtherPiecesStaysAndShowsNothing) {
    block(4, 4, 1 | kTurkey);
    start();
    for (int move = 0; move < 5; ++move) {
        CtlCandy20::getInstance()->candy20Run();
        frames(kHopFrames);
    }
    EXPECT_TRUE(blockAt(4, 4)->getTurkey());
    EXPECT_TRUE(turkeyPlays("move_").empty());
}

TEST_F(GameCandy20Test, ATurkeyHopsOnlyOnceItsBlockIsDownToOneLayer) {
    block(4, 4, 3 | kTurkey);
    block(5, 4, 1);
    start();
    CtlCandy20::getInstance()->candy20Run();
    frames(kHopFrames);
    EXPECT_TRUE(turkeyPlays("move_").empty());
    hit(4, 4);
    // getData() gives the layers without the turkey bit: 3 less one hit is 2, and the skin
    // follows.
    EXPECT_EQ(blockAt(4, 4)->getData(), 2);
    EXPECT_EQ(blockAt(4, 4)->getSpine()->getSkin(), "2");
    EXPECT_TRUE(turkeyPlays("move_").empty());
    hit(4, 4);
    // Coming down to the last layer plays move_3 on the spot; the turkey changes blocks only after
    // the next candy20Run().
    EXPECT_EQ(turkeyPlays("move_"), std::vector<std::string>{"move_3"});
    EXPECT_EQ(blockAt(4, 4)->getSpine()->getSkin(), "1");

    CtlCandy20::getInstance()->candy20Run();  // one neighbour: whatever the hop count, it goes there
    EXPECT_EQ(showing(4, 4), "move_1");
    frames(kHopFrames);
    EXPECT_FALSE(blockAt(4, 4)->getTurkey());
    EXPECT_TRUE(blockAt(5, 4)->getTurkey());
    // The list holds the blocks with a turkey, so the hop swaps (4, 4) for (5, 4).
    EXPECT_EQ(CtlCandy20::getInstance()->getBlocks(), std::vector<GameCandy20*>{blockAt(5, 4)});
}

TEST_F(GameCandy20Test, TwoHopsShowLeaveArriveLandAndNeverGoStraightBack) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The framework has already run SetUp(), so each pass tears down first; the last SetUp()
        // is matched by the framework's own TearDown().
        TearDown();
        SetUp();
        block(3, 4, 1 | kTurkey);
        block(4, 4, 1);
        block(5, 4, 1);
        start();
        std::srand(seed);
        // From (3, 4), two hops along a row of three can end only at (5, 4) if going straight back
        // is barred. (-1, -1) lies off the board and so matches no neighbour on the first hop.
        CtlCandy20::getInstance()->randomMove(blockAt(3, 4), 2, false, engine::Vec2(-1, -1));
        EXPECT_EQ(showing(3, 4), "move_1");
        frames(kHopFrames);
        EXPECT_EQ(showing(4, 4), "move_2");
        EXPECT_EQ(showing(3, 4), "normal");
        frames(kHopFrames);
        EXPECT_EQ(showing(5, 4), "move_3");
        EXPECT_TRUE(blockAt(5, 4)->getTurkey());
        EXPECT_FALSE(blockAt(3, 4)->getTurkey());
        EXPECT_FALSE(blockAt(4, 4)->getTurkey());
    }
}

TEST_F(GameCandy20Test, ATargetClearedDuringTheWaitLeavesTheTurkeyWhereItWas) {
    block(3, 4, 1 | kTurkey);
    block(4, 4, 1);
    start();
    CtlCandy20::getInstance()->randomMove(blockAt(3, 4), 1, false, engine::Vec2(-1, -1));
    // The target has one layer, so this hit clears it while the hop is still waiting. The turkey
    // is handed over only after the wait, and with the target gone it lands on its own block.
    map()->beat(engine::Vec2(4, 4), false);
    frames(kHopFrames);
    EXPECT_TRUE(blockAt(3, 4)->getTurkey());
    EXPECT_EQ(showing(3, 4), "move_3");
}

TEST_F(GameCandy20Test, OnlyALastLayerBlockHoldingTheTurkeyCountsWhenCleared) {
    block(3, 4, 1 | kTurkey);
    block(5, 4, 1);
    block(5, 6, 2 | kTurkey);
    start();
    hit(5, 4);
    EXPECT_EQ(goalLeft(), 3);
    hit(5, 6);
    // This block holds a turkey but only went from 2 layers to 1, so the goal stays; (5, 4) was
    // cleared but held none.
    EXPECT_EQ(goalLeft(), 3);
    hit(3, 4);
    EXPECT_EQ(goalLeft(), 2);
    EXPECT_EQ(candy(3, 4), nullptr);
    EXPECT_EQ(CtlCandy20::getInstance()->getBlocks(), std::vector<GameCandy20*>{blockAt(5, 6)});
}

TEST_F(GameCandy20Test, IdleVariantsStartAtOneAndNeverRepeatTwo) {
    block(4, 4, 1 | kTurkey);
    start();
    // 20 s hold at most 100 idles of 0.2 s. The bound of 50 leaves room for pauses and keeps
    // front() off an empty list.
    frames(60 * 20);
    const std::vector<std::string> idles = turkeyPlays("normal_");
    ASSERT_GT(idles.size(), 50u);
    EXPECT_EQ(idles.front(), "normal_1");
    for (size_t i = 1; i < idles.size(); ++i) {
        // normal_1 may follow itself, so a pair is checked only when its first idle is another
        // variant.
        if (idles[i - 1] != "normal_1") { EXPECT_NE(idles[i], idles[i - 1]) << "at " << i; }
    }
}

}  // namespace
