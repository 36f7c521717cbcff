#include "Match3-Class/Controller/CtlCandyIdel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardFixture.h"
#include "Match3-Class/Controller/CtlCandyReroll.h"
#include "Match3-Class/UI/CtlTutorial.h"
#include "Match3-Class/UI/TutorialNode.h"
#include "engine/core/EventDispatcher.h"

namespace game_test {
namespace {

using engine::Vec2;

class CtlCandyIdelTest : public BoardFixture {
protected:
    static CtlCandyIdel* idel() { return CtlCandyIdel::getInstance(); }
};

// A board, the best move it offers and the cells that show it.
struct HintCase {
    const char* name;
    std::vector<std::string> board;
    int priority;
    Vec2 from;
    Vec2 to;
    std::vector<Vec2> cells;
};

TEST_F(CtlCandyIdelTest, TheBestMoveOfEachShapeAndTheCellsThatShowIt) {
    const std::vector<HintCase> cases = {
        {"three in a row", {"1 1 2 1"}, 16, {3, 0}, {2, 0}, {{2, 0}, {1, 0}, {0, 0}}},
        {"five in a row", {"# # 1", "1 1 2 1 1"}, 7, {2, 0}, {2, 1}, {{2, 1}, {1, 1}, {0, 1}, {3, 1}, {4, 1}}},
        {"T", {"# # 1", "# 1 2 1", "# # 1", "# # 1"}, 8, {2, 0}, {2, 1},
         {{2, 1}, {2, 2}, {1, 1}, {3, 1}, {2, 3}}},
        {"L", {"# # 1", "1 1 2 3", "# # 1", "# # 1"}, 9, {2, 0}, {2, 1},
         {{2, 1}, {2, 2}, {2, 3}, {1, 1}, {0, 1}}},
        {"square, target lower right", {"1 1", "1 2 1"}, 12, {2, 1}, {1, 1}, {{1, 1}, {1, 0}, {0, 1}, {0, 0}}},
        {"square, target lower left", {"# 1 1", "1 2 1"}, 13, {0, 1}, {1, 1}, {{1, 1}, {1, 0}, {2, 1}, {2, 0}}},
        {"square, target upper right", {"1 2 1", "1 1"}, 14, {2, 0}, {1, 0}, {{1, 0}, {1, 1}, {0, 0}, {0, 1}}},
        {"square, target upper left", {"1 2 1", "# 1 1"}, 15, {0, 0}, {1, 0}, {{1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        // Four moves into (1, 1) rank 16; the one from above comes first.
        {"equal moves into one cell", {"# 1", "1 2 1", "# 1"}, 16, {1, 0}, {1, 1}, {{1, 1}, {0, 1}, {2, 1}}},
        // Equal moves in rows 1 and 3: the higher row wins, then the left one.
        {"equal moves in two rows", {"# # # # # #", "# # # 3 3 4 3", "#", "1 1 2 1 # 1 1 2 1"}, 16, {6, 1}, {5, 1},
         {{5, 1}, {4, 1}, {3, 1}}},
        {"two rainbows beat everything", {"# # 1", "1 1 2 1 1", "#", "k6 k6"}, 0, {1, 3}, {0, 3}, {{1, 3}, {0, 3}}},
        {"rainbow with a stripe", {"k6 k3/2"}, 1, {1, 0}, {0, 0}, {{1, 0}, {0, 0}}},
        {"bomb with a stripe", {"k5/1 k2/2"}, 3, {1, 0}, {0, 0}, {{1, 0}, {0, 0}}},
        {"rainbow with a plain candy", {"k6 4"}, 6, {1, 0}, {0, 0}, {{1, 0}, {0, 0}}},
        {"rainbow with kind 24 only when nothing else", {"k6 k24/5"}, 999, {1, 0}, {0, 0}, {}},
        {"rainbow with kind 24 and a three", {"k6 k24/5", "#", "1 1 2 1"}, 16, {3, 2}, {2, 2},
         {{2, 2}, {1, 2}, {0, 2}}},
        {"no move", {"1 2 1 2", "3 4 3 4"}, 1000, {0, 0}, {0, 0}, {}},
    };
    for (const HintCase& c : cases) {
        build(c.board);
        const s_tip_info best = idel()->getShowTipInfo();
        EXPECT_EQ(best.priority, c.priority) << c.name;
        EXPECT_EQ(idel()->checkHaveEffectiveCandyExchange(), c.priority != 1000) << c.name;
        if (c.priority == 1000) continue;
        EXPECT_EQ(best.from, c.from) << c.name;
        EXPECT_EQ(best.to, c.to) << c.name;
        idel()->startTip();
        EXPECT_EQ(idel()->getTipInfo().cells, c.cells) << c.name;
        idel()->stopTip();
        EXPECT_EQ(idel()->getTipInfo().priority, 1000) << c.name;
    }
}

// The search over the board's copy and the question about one cell agree on a three whose pair
// lies straight ahead of the mover, whichever side it enters from.
TEST_F(CtlCandyIdelTest, AThreeAheadOfTheMoverIsFoundFromEachSide) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        TIP_FROM_DIR dir;
        Vec2 from;
        Vec2 to;
    };
    const std::vector<Case> cases = {
        {"from above", {"1", "2", "1", "1"}, TIP_FROM_UP, {0, 0}, {0, 1}},
        {"from below", {"1", "1", "2", "1"}, TIP_FROM_DOWN, {0, 3}, {0, 2}},
        {"from the left", {"1 2 1 1"}, TIP_FROM_LEFT, {0, 0}, {1, 0}},
        {"from the right", {"1 1 2 1"}, TIP_FROM_RIGHT, {3, 0}, {2, 0}},
    };
    for (const Case& c : cases) {
        build(c.board);
        const s_tip_info best = idel()->getShowTipInfo();
        EXPECT_EQ(best.priority, 16) << c.name;
        EXPECT_EQ(best.dir, c.dir) << c.name;
        EXPECT_EQ(best.from, c.from) << c.name;
        EXPECT_EQ(best.to, c.to) << c.name;
        EXPECT_TRUE(idel()->checkHaveEffectiveCandyExchange()) << c.name;
        const std::vector<s_tip_info> into = idel()->checkEffectivePos(c.to);
        ASSERT_EQ(into.size(), 1u) << c.name;
        EXPECT_EQ(into.front().dir, c.dir) << c.name;
        EXPECT_EQ(into.front().priority, 16) << c.name;
    }
}

// A T or L whose mover has its own colour in the cell beyond it is not taken for one. (On such a
// board the column through the target always offers a five to a side mover as well.)
TEST_F(CtlCandyIdelTest, NoTOrLWhenTheMoverHasItsColourBehindIt) {
    struct Case {
        const char* name;
        std::vector<std::string> board;  // rows 1 to 4; row 0 holds the far-behind cell or not
        int withoutBehind;
    };
    for (const Case& c : std::vector<Case>{{"T", {"# # 1", "# 1 2 1", "# # 1", "# # 1"}, 8},
                                           {"L", {"# # 1", "1 1 2 3", "# # 1", "# # 1"}, 9}}) {
        std::vector<std::string> rows = {"#"};
        rows.insert(rows.end(), c.board.begin(), c.board.end());
        build(rows);
        EXPECT_EQ(idel()->calcMergePriority({2, 2}, TIP_FROM_UP, CANDY_COLOR_1, 1), c.withoutBehind) << c.name;
        rows[0] = "# # 1";
        build(rows);
        EXPECT_EQ(idel()->calcMergePriority({2, 2}, TIP_FROM_UP, CANDY_COLOR_1, 1), 16) << c.name;
    }
}

TEST_F(CtlCandyIdelTest, AColumnFourFromTheSideBeatsARowFourFromAboveWhereverItIs) {
    build({"# # # # # # 3", "# # # # 3 3 4 3", "#", "#", "#", "# # 1", "# # 1", "# 1 2", "# # 1"});
    const std::vector<s_tip_info> rowFour = idel()->checkEffectivePos({6, 1});
    ASSERT_FALSE(rowFour.empty());
    EXPECT_EQ(rowFour.front().priority, 11);
    EXPECT_EQ(rowFour.front().dir, TIP_FROM_UP);

    const s_tip_info best = idel()->getShowTipInfo();
    EXPECT_EQ(best.priority, 10);
    EXPECT_EQ(best.dir, TIP_FROM_LEFT);
    EXPECT_EQ(best.from, Vec2(1, 7));
    EXPECT_EQ(best.to, Vec2(2, 7));
}

TEST_F(CtlCandyIdelTest, SpecialSwapsRankTheSameFromEitherSide) {
    struct Pair {
        CANDY_TYPE a, b;
        int priority;
    };
    const std::vector<Pair> pairs = {
        {CANDY_TYPE_BOMB, CANDY_TYPE_BOMB, 2}, {CANDY_TYPE_BOMB, CANDY_TYPE_HOR, 3}, {CANDY_TYPE_BOMB, CANDY_TYPE_VER, 3},
        {CANDY_TYPE_X, CANDY_TYPE_BOMB, 4},    {CANDY_TYPE_X, CANDY_TYPE_X, 4},      {CANDY_TYPE_X, CANDY_TYPE_HOR, 4},
        {CANDY_TYPE_HOR, CANDY_TYPE_VER, 5},   {CANDY_TYPE_HOR, CANDY_TYPE_HOR, 5},  {CANDY_TYPE_HOR, CANDY_TYPE_NORMAL, 999},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(CtlCandyIdel::calcHVXBMergePriority(p.a, p.b), p.priority) << p.a << "+" << p.b;
        EXPECT_EQ(CtlCandyIdel::calcHVXBMergePriority(p.b, p.a), p.priority) << p.b << "+" << p.a;
    }
    // Found once from each side.
    build({"k4/1 k5/2"});
    EXPECT_EQ(idel()->checkEffectivePosForSuper({0, 0}).size(), 1u);
    EXPECT_EQ(idel()->checkEffectivePosForSuper({1, 0}).size(), 1u);
}

TEST_F(CtlCandyIdelTest, SpecialPairsCountAsAMoveUnlessALockedCellHoldsOne) {
    // Fake tiles let no piece be touched, yet the pair is still a move; a lock is not.
    build({"k2/1F k5/2F"});
    EXPECT_EQ(idel()->getShowTipInfo().priority, 1000);
    EXPECT_TRUE(idel()->checkHaveEffectiveCandyExchange());

    build({"k2/1L k5/2"});
    EXPECT_FALSE(idel()->checkHaveEffectiveCandyExchange());
    build({"k6L k24/5"});
    EXPECT_FALSE(idel()->checkHaveEffectiveCandyExchange());
    // A locked mover makes no plain move either.
    build({"1 1 2 1L"});
    EXPECT_FALSE(idel()->checkHaveEffectiveCandyExchange());
}

TEST_F(CtlCandyIdelTest, ForbiddenColoursListPairsThenSquares) {
    build({"1 1 #", "1 . 2", "# 2 2", "# 2"});
    // Around (1, 1): the up, left and right pairs lack a cell, the centre pairs mix colours; the
    // down pair is 2s, the upper-left square 1s, the lower-right square 2s.
    const std::vector<s_forbidden> forbidden = idel()->getForbiddenInfos({1, 1});
    ASSERT_EQ(forbidden.size(), 3u);
    EXPECT_EQ(forbidden[0].color, CANDY_COLOR_2);
    EXPECT_EQ(forbidden[1].color, CANDY_COLOR_1);
    EXPECT_EQ(forbidden[2].color, CANDY_COLOR_2);
    // A 2 or a 1 placed there would complete a match; a 3 would not.
    build({"1 1 #", "1 3 2", "# 2 2", "# 2"});
    std::vector<GameCandy*> pieces = {candy(0, 0), candy(2, 1), candy(1, 1)};
    EXPECT_EQ(idel()->calcPosMathCandy(pieces, {1, 1}), 2);
    pieces.pop_back();
    EXPECT_EQ(idel()->calcPosMathCandy(pieces, {1, 1}), -1);
    EXPECT_EQ(idel()->calcPosMathCandy({}, {1, 1}), -1);
}

TEST_F(CtlCandyIdelTest, AHintRaisesItsPiecesAndStoppingPutsThemBack) {
    build({"#", "#", "#", "#", "#", "# 1", "1 2 1", "# 1"});
    idel()->startTip();
    ASSERT_EQ(idel()->getTipInfo().priority, 16);
    // The mover (from above) and the line's pieces rise to row + 30; the target's own piece,
    // which moves away, does not.
    EXPECT_EQ(candy(1, 5)->getLocalZOrder(), 35);
    EXPECT_EQ(candy(0, 6)->getLocalZOrder(), 36);
    EXPECT_EQ(candy(2, 6)->getLocalZOrder(), 36);
    EXPECT_EQ(candy(1, 6)->getLocalZOrder(), candy(1, 6)->getSavedZOrder());
    EXPECT_FALSE(candy(1, 5)->isIdelStopped());

    idel()->stopTip();
    for (const Vec2& cell : {Vec2(1, 5), Vec2(0, 6), Vec2(2, 6)}) {
        GameCandy* piece = map()->getCandy(cell);
        EXPECT_EQ(piece->getLocalZOrder(), piece->getSavedZOrder());
        EXPECT_TRUE(piece->isIdelStopped());
        EXPECT_EQ(piece->getNumberOfRunningActions(), 0);
    }
}

TEST_F(CtlCandyIdelTest, TheHintComesAfterMoreThanFiveIdleSecondsOncePerSwapAndNotDuringATutorial) {
    build({"#", "#", "#", "#", "#", "# 1", "1 2 1", "# 1"});
    startUpdate();
    int shownAt = 0;
    for (int n = 1; n <= 400 && shownAt == 0; ++n) {
        frames(1);
        if (idel()->getTipInfo().priority != 1000) shownAt = n;
    }
    // Shown on the first frame at which the settled board has waited more than 5 s (300 frames
    // of 1/60 s sum to a hair above or below 5, so frame 300 or 301).
    EXPECT_GE(shownAt, 300);
    EXPECT_LE(shownAt, 301);
    EXPECT_GT(map()->getIdleTime(), 5.0f);
    EXPECT_EQ(idel()->getTipInfo().priority, 16);

    // Ended by the win flow or a tutorial step: not shown again before the next swap.
    idel()->stopTip();
    frames(900);
    EXPECT_EQ(idel()->getTipInfo().priority, 1000);
    map()->stopTip();  // a swap starts
    frames(301);
    EXPECT_EQ(idel()->getTipInfo().priority, 16);

    // While a tutorial holds the input, no hint.
    map()->stopTip();
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_TUTORIAL);
    frames(600);
    EXPECT_EQ(idel()->getTipInfo().priority, 1000);
    CtlGameInput::getInstance()->enableInput(true, INPUT_CONTROL_TUTORIAL);
}

TEST_F(CtlCandyIdelTest, NoHintWhileATutorialStepIsOnScreenAndAfterItTheHintWaitsForTheNextSwap) {
    build({"#", "#", "#", "#", "#", "# 1", "1 2 1", "# 1"});
    putResource("game_tutorial_config.json",
                R"({"main_sheet": {"a": {"id": 9, "type": 0, "can_force_close": 1}}})");
    CtlTutorial::getInstance()->clearConfig();
    CtlTutorial::getInstance()->clearTutorialNode();
    TutorialNode* step = TutorialNode::create(9);
    ASSERT_NE(step, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(step, TutorialNode::kOverlayZ);
    startUpdate();
    frames(400);
    EXPECT_EQ(idel()->getTipInfo().priority, 1000) << "the step is current";
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("EVENT_TUTORIAL_NEXTSTEP");
    frames(30);
    ASSERT_EQ(CtlTutorial::getInstance()->getCurrentTutorial(), nullptr);
    frames(600);
    EXPECT_EQ(idel()->getTipInfo().priority, 1000) << "the hint of this rest was spent while the step was up";
    map()->stopTip();  // a swap starts
    frames(301);
    EXPECT_EQ(idel()->getTipInfo().priority, 16);
    CtlTutorial::getInstance()->clearConfig();
}

TEST_F(CtlCandyIdelTest, ARainbowNextToKind24KeepsTheBoardFromBeingReshuffled) {
    build({"k6 k24/5"});
    GameCandy* rainbow = candy(0, 0);
    startUpdate();
    frames(60);
    EXPECT_TRUE(CtlCandyReroll::getInstance()->getItems().empty());
    EXPECT_EQ(candy(0, 0), rainbow);
    EXPECT_TRUE(CtlGameInput::getInstance()->canInput());
}

}  // namespace
}  // namespace game_test
