// The shake text of the effect-timing configuration and the shakes played from it.
#include <gtest/gtest.h>

#include "Match3-Class/UI/LyGame.h"
#include "SceneFixture.h"

using engine::Vec2;

namespace {

// The eleven segments; the first is given, the others carry one step each.
std::string shakeText(const std::string& first) {
    // Every added step carries its own segment number as both coordinates, so a table read from
    // the wrong segment shows at once: segment 3 must give (3,3). Some names begin with another
    // one, such as candy5 and candy5_5, which puts the name search to the test as well.
    return first + "\ncandy2_3_3_2[1](1,1)\ncandy3[1](2,2)\ncandy4_4[1](3,3)\ncandy4_2_3[1](4,4)\ncandy4_5[1](5,5)\n"
                   "candy5[1](6,6)\ncandy5_5[1](7,7)\ncandy5_2[1](8,8)\ncandy5_3[1](9,9)\ncandy6_6[1](10,10)\n";
}

TEST(LyGameShakeText, ReadsFramesAndOffsetsOfEverySegment) {
    const LyGame::ShakeTables tables = LyGame::parseShakeText(shakeText("candy2[3](0,10)[3](0,0)"));
    ASSERT_EQ(tables.offsets.size(), 11u);
    EXPECT_EQ(tables.frames[0], (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(tables.offsets[0], (std::vector<Vec2>{Vec2(0, 10), Vec2(0, 0)}));
    // Starts at 1 because segment 0 is the caller's text, checked above with its two steps.
    for (int type = 1; type < 11; ++type) {
        EXPECT_EQ(tables.offsets[type], (std::vector<Vec2>{Vec2(type, type)})) << "segment " << type;
        EXPECT_EQ(tables.frames[type], (std::vector<int32_t>{1})) << "segment " << type;
    }
}

TEST(LyGameShakeText, SegmentEdgeCases) {
    struct Case {
        const char* name;
        std::string first;
        std::vector<int32_t> frames;
        std::vector<Vec2> offsets;
    };
    // Frames and offsets are compared as separate lists because their lengths may differ.
    // "[2](0,4)[5]" yields the frames {2, 5} but a single offset. "(0 4)" lacks its comma, so the
    // frame count 2 read before it stays, no offset is stored and the following "[3](1,1)" is not
    // read. Cutting applies to frames alone: 2.9 becomes 2 while the offset keeps 1.5.
    const Case cases[] = {
        {"frames cut to whole numbers", "candy2[2.9](1.5,-2)", {2}, {Vec2(1.5f, -2)}},
        {"text between steps", "candy2 [3] x (0, 4) ; [1](-3,0)", {3, 1}, {Vec2(0, 4), Vec2(-3, 0)}},
        {"ends at other text", "candy2[2](0,4) end", {2}, {Vec2(0, 4)}},
        {"a step without its offset", "candy2[2](0,4)[5]", {2, 5}, {Vec2(0, 4)}},
        {"a broken offset ends the segment", "candy2[2](0 4)[3](1,1)", {2}, {}},
    };
    for (const Case& c : cases) {
        const LyGame::ShakeTables tables = LyGame::parseShakeText(shakeText(c.first));
        EXPECT_EQ(tables.frames[0], c.frames) << c.name;
        EXPECT_EQ(tables.offsets[0], c.offsets) << c.name;
        EXPECT_EQ(tables.offsets[1], (std::vector<Vec2>{Vec2(1, 1)})) << c.name << ": the next segment is intact";
    }
}

TEST(LyGameShakeText, AMissingNameLeavesOnlyItsShakeEmpty) {
    std::string text = shakeText("candy2[3](0,10)");
    // The erased length includes the line break, so the whole line goes. candy4_4 is the fourth
    // segment, index 3; its slot must stay in the tables as an empty one, otherwise (4,4) would
    // move from index 4 to 3.
    text.erase(text.find("candy4_4"), std::string("candy4_4[1](3,3)\n").size());
    const LyGame::ShakeTables tables = LyGame::parseShakeText(text);
    ASSERT_EQ(tables.offsets.size(), 11u);
    EXPECT_TRUE(tables.offsets[3].empty());
    EXPECT_EQ(tables.offsets[2], (std::vector<Vec2>{Vec2(2, 2)}));
    EXPECT_EQ(tables.offsets[4], (std::vector<Vec2>{Vec2(4, 4)}));
    EXPECT_TRUE(LyGame::parseShakeText("").offsets[0].empty());
}

class LyGameShakeTest : public game_test::SceneFixture {};

TEST_F(LyGameShakeTest, AShakeMovesTheBoardByItsStepsAndBack) {
    VeeConfig::_shake = shakeText("candy2[3](0,10)[3](0,0)");
    loadLevel({{0, 10}});
    LyGame* game = enterLevel();
    engine::Node* board = game->getByName("nd_shake2");
    // nd_shake1 marks the rest position while nd_shake2 is the node that moves. Starting from the
    // marker instead of the board's current place keeps an interrupted shake from shifting the
    // board for good.
    const Vec2 reference = game->getByName("nd_shake1")->getPosition();
    board->setPosition(reference + Vec2(5, 5));  // left over from an earlier shake
    game->shakePlay(SHAKE_TYPE_CANDY2);
    EXPECT_EQ(board->getPosition(), reference) << "back at the start position first";
    frames(3);
    EXPECT_EQ(board->getPosition(), reference + Vec2(0, 10));
    frames(3);
    EXPECT_EQ(board->getPosition(), reference);
}

TEST_F(LyGameShakeTest, FixedShakesSwingAroundThePositionAfterTheDelay) {
    loadLevel({{0, 10}});
    LyGame* game = enterLevel();
    engine::Node* node = engine::Node::create();
    game->addChild(node);
    node->setPosition(100, 50);
    game->tilemapShakeV(0.5f, node);
    // After 29 frames the half-second delay is still running. Seven frames later the node is 18
    // below its start, 50 down to 32, with x untouched.
    frames(29);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    frames(7);
    EXPECT_NEAR(node->getPositionY(), 32, 0.01f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    seconds(0.3f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50)) << "ends exactly where it began";
}

TEST_F(LyGameShakeTest, TheKillAllShakeReplaysItsTimelineOnTheBoard) {
    loadLevel({{0, 10}});
    LyGame* game = enterLevel();
    engine::Node* board = game->getByName("nd_shake2");
    const Vec2 reference = game->getByName("nd_shake1")->getPosition();
    game->shakeKillAll();
    frames(3);
    // The height is compared with a tolerance because it is sampled during the movement; the end
    // position below must match exactly.
    EXPECT_NEAR(board->getPosition().y, reference.y + 14, 0.5f);
    seconds(0.3f);
    EXPECT_EQ(board->getPosition(), reference);
}

}  // namespace
