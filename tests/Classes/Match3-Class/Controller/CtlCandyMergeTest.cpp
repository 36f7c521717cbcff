/*
 * Runs the match pass of CtlCandyMerge on small boards written as text and checks which groups it
 * finds, which special each group yields, and what it does to the cells. Marked cells of the text
 * form the queue a pass starts from, and the outcome is read from two places: the groups, results
 * and auto-merge flag kept by the merge singleton, and the event list kept by the TextMergeBoard.
 * The singleton outlives each test, so a test that expects the flag to be false resets it first,
 * and groups or results must be read before another pass replaces them. Parameterised tables cover
 * shapes, squares and special paths; single tests cover order, waiting, board edges and the static
 * helpers.
 */
#include "Match3-Class/Controller/CtlCandyMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextMergeBoard.h"

namespace {

using engine::Vec2;
using matchtest::cellText;
using matchtest::TextMergeBoard;

// CANDY_TYPE_NONE stands for a group that is removed without leaving a special, so its position
// and colour are left out of the text and can't be compared by accident.
std::string resultText(const s_merge_result& r) {
    if (r.type == CANDY_TYPE_NONE) return "clear";
    return "type " + std::to_string(r.type) + " at " + cellText(r.pos) + " color " + std::to_string(r.color);
}

// Gives one text per group, in the order of the pass. An empty list means that no group was found,
// which differs from a single "clear", where a group was found but no special was born.
std::vector<std::string> runPass(TextMergeBoard& board) {
    CtlCandyMerge* merge = CtlCandyMerge::getInstance();
    merge->startCheckMerge(board, board.queued());
    std::vector<std::string> results;
    for (const auto& r : merge->getResults()) results.push_back(resultText(r));
    return results;
}

// Text rows are separated by line breaks and count down from y = 0, while cells count right from x
// = 0. In "5\n5\n5*\n5\n2" the queued cell is therefore 0,2.
struct ShapeCase {
    const char* name;
    const char* board;
    std::vector<std::string> results;
};

class MergeShapes : public ::testing::TestWithParam<ShapeCase> {};

// Comparing the whole list also catches a group too many or a group too few.
TEST_P(MergeShapes, DecidesTheSpecialAndItsBirthCell) {
    TextMergeBoard board(GetParam().board);
    EXPECT_EQ(runPass(board), GetParam().results);
}

// The rows pin down which rule wins when several fit. A line of five beats a crossing (type 6 over
// 5), and a square beats a plain line of three. Six in a row gives birth at 2,0 from either end,
// so the queued cell doesn't matter there. A cell marked "m" refuses the special: with the middle
// 2,1 refused, the crossing at 4,1 still yields type 5, while the refused row of four just clears.
// Matching starts from queued cells, so FarEndOfL, queued at 2,0, never sees the column at x = 0
// and only clears.
INSTANTIATE_TEST_SUITE_P(
    Boards, MergeShapes,
    ::testing::Values(
        ShapeCase{"RowOfFiveRainbowOnMiddle", "1 1 1 1* 1 2", {"type 6 at 2,0 color 1"}},
        ShapeCase{"RowOfSixQueuedAtRightEnd", "1 1 1 1 1 1* 2", {"type 6 at 2,0 color 1"}},
        ShapeCase{"RowOfSixQueuedAtLeftEnd", "1* 1 1 1 1 1 2", {"type 6 at 2,0 color 1"}},
        ShapeCase{"ColumnOfFive", "2\n3*\n3\n3\n3\n3\n2", {"type 6 at 0,3 color 3"}},
        ShapeCase{"RowOfFourGivesVerticalStripeOnMovedCell", "2 4 4* 4 4", {"type 3 at 2,0 color 4"}},
        ShapeCase{"RowOfFourMovedAtRightEnd", "4 4 4 4* 2", {"type 3 at 3,0 color 4"}},
        ShapeCase{"ColumnOfFourGivesHorizontalStripe", "5\n5\n5*\n5\n2", {"type 2 at 0,2 color 5"}},
        ShapeCase{"CornerOfL", "1* 1 1\n1 2 2\n1 2 3", {"type 5 at 0,0 color 1"}},
        ShapeCase{"CentreOfT", "1 1* 1\n2 1 2\n3 1 3", {"type 5 at 1,0 color 1"}},
        ShapeCase{"RowOfFiveCrossingColumnOfThree",
                  "2 2 1 2 2\n1 1 1* 1 1\n2 2 1 2 2", {"type 6 at 2,1 color 1"}},
        ShapeCase{"FarEndOfLWithoutQueuedColumn", "1 1 1*\n1 2 2\n1 2 3", {"clear"}},
        ShapeCase{"SquareWithRowRunOnMovedCell", "1 1* 1\n1 1 2", {"type 4 at 1,0 color 1"}},
        ShapeCase{"SquareAlone", "2 6 6\n3 6* 6", {"type 4 at 1,1 color 6"}},
        ShapeCase{"RowOfThreeOnlyClears", "2 1 1* 1", {"clear"}},
        ShapeCase{"TwoPairsNoMatch", "1 1* 2 1", {}},
        ShapeCase{"RainbowBreaksARun", "1 1 R 1* 1", {}},
        ShapeCase{"MergeTypeZeroAtBirthCellFallsThrough", "2 4m* 4 4 4", {"clear"}},
        ShapeCase{"RainbowCellRefusedThenTheBombRuleDecides",
                  "2 3 2 3 1\n1 1 1m 1 1*\n3 2 3 2 1", {"type 5 at 4,1 color 1"}},
        ShapeCase{"TwoGroupsInOnePass", "1 1* 1 . 2 2* 2 2", {"clear", "type 3 at 5,0 color 2"}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// A lone square found from the queued cell at each of its four corners: the block taken is the one
// around that cell, and the special is born on the first queued of its first three cells.
struct SquareCornerCase {
    const char* name;
    const char* board;
    const char* result;
    std::vector<std::string> beats;
};

class SquareCorners : public ::testing::TestWithParam<SquareCornerCase> {};

// The flag in each beat is true for the birth cell alone. The beats come row by row whichever
// corner is queued: with 2,2 queued, the block 1,1 to 2,2 is still beaten from 1,1 on, and 2,2
// carries the flag last.
TEST_P(SquareCorners, TakeTheBlockAroundTheQueuedCell) {
    TextMergeBoard board(GetParam().board);
    EXPECT_EQ(runPass(board), std::vector<std::string>{GetParam().result});
    EXPECT_EQ(board.events("beat"), GetParam().beats);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SquareCorners,
    ::testing::Values(
        SquareCornerCase{"QueuedAtBottomRight", "2 3 4\n3 6 6\n4 6 6*", "type 4 at 2,2 color 6",
                         {"beat 1,1 false", "beat 2,1 false", "beat 1,2 false", "beat 2,2 true"}},
        SquareCornerCase{"QueuedAtBottomLeft", "2 3 4\n6 6 3\n6* 6 4", "type 4 at 0,2 color 6",
                         {"beat 0,1 false", "beat 1,1 false", "beat 0,2 true", "beat 1,2 false"}},
        SquareCornerCase{"QueuedAtTopRight", "2 6 6*\n3 6 6\n4 3 4", "type 4 at 2,0 color 6",
                         {"beat 1,0 false", "beat 2,0 true", "beat 1,1 false", "beat 2,1 false"}},
        SquareCornerCase{"QueuedAtTopLeft", "2 3 4\n3 6* 6\n4 6 6", "type 4 at 1,1 color 6",
                         {"beat 1,1 true", "beat 2,1 false", "beat 1,2 false", "beat 2,2 false"}}),
    [](const ::testing::TestParamInfo<SquareCornerCase>& info) { return std::string(info.param.name); });

TEST(CtlCandyMerge, PassExecutesBeatsThenStartsTheMergeAnimations) {
    TextMergeBoard board("2 4 4* 4 4");
    runPass(board);
    EXPECT_EQ(board.events("beat"),
              (std::vector<std::string>{"beat 1,0 false", "beat 2,0 true", "beat 3,0 false", "beat 4,0 false"}));
    // The birth cell gets a merging event too, aimed at itself, so a group of four gives four
    // events.
    EXPECT_EQ(board.events("merging"),
              (std::vector<std::string>{"merging 1,0->2,0", "merging 2,0->2,0", "merging 3,0->2,0", "merging 4,0->2,0"}));
    EXPECT_EQ(board.events("naber").size(), 4u);
    // Checking the last event fixes the order as well: the effect for the new special comes after
    // all beats and merging moves.
    EXPECT_EQ(board.events().back(), "efx 2,0 type 3 color 4");
}

// The row and the column list three cells each and share 0,0, so six entries must shrink to five
// beats. Without that step the corner would be hit twice.
TEST(CtlCandyMerge, CellSharedByTwoLinesIsHandledOnce) {
    TextMergeBoard board("1* 1 1\n1 2 2\n1 2 3");
    runPass(board);
    EXPECT_EQ(board.events("beat"),
              (std::vector<std::string>{"beat 0,0 true", "beat 1,0 false", "beat 2,0 false", "beat 0,1 false",
                                        "beat 0,2 false"}));
    EXPECT_EQ(board.events("naber").size(), 5u);
}

// Merging pieces travel to a birth cell, and a plain line of three has none.
TEST(CtlCandyMerge, ClearOnlyGroupMarksNoPieceAsMerging) {
    TextMergeBoard board("1 1* 1");
    runPass(board);
    EXPECT_TRUE(board.events("merging").empty());
    EXPECT_TRUE(board.events("efx").empty());
    EXPECT_EQ(board.events("beat").size(), 3u);
}

// A spared cell belongs to the group but isn't beaten by the pass. In each row of the table the
// two lists have no cell in common and together cover the whole group.
struct SpareCase {
    const char* name;
    const char* board;
    std::vector<std::string> spared;
    std::vector<std::string> beats;
};

class SpecialPaths : public ::testing::TestWithParam<SpareCase> {};

TEST_P(SpecialPaths, PlainCandiesInASpecialsPathAreLeftToIt) {
    TextMergeBoard board(GetParam().board);
    runPass(board);
    EXPECT_EQ(board.events("spare"), GetParam().spared);
    EXPECT_EQ(board.events("beat"), GetParam().beats);
}

// In the bomb's row of four, the bomb at 0,0 reaches 1,0 and 2,0, which are spared, while 3,0 lies
// beyond its two cells and is beaten as the birth cell. The spared cells are expected as 2,0 then
// 1,0, since the queued cell 3,0 looks leftwards from itself. A locked stripe is beaten like a
// plain candy and its neighbours are not left to it.
INSTANTIATE_TEST_SUITE_P(
    Boards, SpecialPaths,
    ::testing::Values(
        SpareCase{"HorizontalStripeSparesItsRow", "1 1h* 1\n2 1 2\n3 1 3",
                  {"spare 0,0", "spare 2,0"},
                  {"beat 1,0 true", "beat 1,1 false", "beat 1,2 false"}},
        SpareCase{"VerticalStripeSparesItsColumn", "1 1v* 1\n2 1 2\n3 1 3",
                  {"spare 1,1", "spare 1,2"},
                  {"beat 0,0 false", "beat 1,0 true", "beat 2,0 false"}},
        SpareCase{"BombSparesTwoCellsAlongItsRow", "1b 1 1 1* 2",
                  {"spare 2,0", "spare 1,0"},
                  {"beat 0,0 false", "beat 3,0 true"}},
        SpareCase{"LockedStripeSparesNothing", "1 1h*@ 1",
                  {},
                  {"beat 0,0 false", "beat 1,0 false", "beat 2,0 false"}}),
    [](const ::testing::TestParamInfo<SpareCase>& info) { return std::string(info.param.name); });

TEST(CtlCandyMerge, GroupTouchingAStoppingCellWaitsForALaterPass) {
    TextMergeBoard board("1 1* 1!\n2 1 2");
    CtlCandyMerge* merge = CtlCandyMerge::getInstance();
    // An earlier test may have left the flag set, which would make the check for false below fail.
    merge->resetAutoMerge();
    runPass(board);
    EXPECT_TRUE(board.events("beat").empty());
    // All three cells go back to the queue, not just the one that was queued, so a later pass can
    // find the group from any of them.
    EXPECT_EQ(board.events("requeue"), (std::vector<std::string>{"requeue 0,0", "requeue 1,0", "requeue 2,0"}));
    EXPECT_TRUE(merge->getGroups().empty());
    EXPECT_FALSE(merge->isAutoMerge());

    board.at(2, 0).stopMerge = false;
    // Drops the events of the held pass, so that the count below belongs to the second pass alone.
    board.clearEvents();
    merge->startCheckMerge(board, {Vec2(0, 0), Vec2(1, 0), Vec2(2, 0)});
    EXPECT_EQ(board.events("beat").size(), 3u);
    EXPECT_TRUE(merge->isAutoMerge());
}

// The honey cell 2,0 is itself spared because it lies in the stripe's row, yet it still passes
// honey on to the rest of its group.
TEST(CtlCandyMerge, HoneyOfOneCellReachesEveryBeatenCellOfItsGroup) {
    TextMergeBoard board("1 1h* 1~ 2\n2 1 2 2\n3 1 3 2");
    runPass(board);
    // The spared cells of the stripe's row get no honey; the birth cell and the column do.
    EXPECT_EQ(board.events("honey"), (std::vector<std::string>{"honey 1,0", "honey 1,1", "honey 1,2"}));
}

TEST(CtlCandyMerge, AutoMergeStaysUntilReset) {
    CtlCandyMerge* merge = CtlCandyMerge::getInstance();
    merge->resetAutoMerge();
    TextMergeBoard none("1 2* 1");
    runPass(none);
    EXPECT_FALSE(merge->isAutoMerge());
    TextMergeBoard row("1 1* 1");
    runPass(row);
    EXPECT_TRUE(merge->isAutoMerge());
    // A pass that finds nothing must not lower the flag raised by the pass before it.
    runPass(none);
    EXPECT_TRUE(merge->isAutoMerge());
    merge->resetAutoMerge();
    EXPECT_FALSE(merge->isAutoMerge());
}

// An empty list returns before the stored groups are cleared, so a reader still sees the last real
// pass. A list with cells but no match does empty them.
TEST(CtlCandyMerge, EmptyCellListLeavesThePreviousPassAlone) {
    TextMergeBoard board("1 1* 1");
    runPass(board);
    ASSERT_EQ(CtlCandyMerge::getInstance()->getGroups().size(), 1u);
    CtlCandyMerge::getInstance()->startCheckMerge(board, {});
    EXPECT_EQ(CtlCandyMerge::getInstance()->getGroups().size(), 1u);
}

// Queued at 0,1, the pass finds the row y = 1, the column x = 0 and the block at the top left, and
// joins all three into one group because they share cells.
TEST(CtlCandyMerge, LinesAreFoundInRowColumnSquareOrder) {
    TextMergeBoard board("1 1 2\n1* 1 1\n1 3 2");
    runPass(board);
    const auto& groups = CtlCandyMerge::getInstance()->getGroups();
    ASSERT_EQ(groups.size(), 1u);
    std::vector<std::string> lines;
    for (const auto& line : groups[0]) {
        std::string text = line.straight ? "run" : "square";
        for (const Vec2& c : line.cells) text += " " + cellText(c);
        lines.push_back(text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"run 0,1 1,1 2,1", "run 0,0 0,1 0,2", "square 0,0 1,0 0,1 1,1"}));
    // The row and column cross at 0,1, and that crossing wins over the square, which alone would
    // give type 4.
    EXPECT_EQ(resultText(CtlCandyMerge::getInstance()->getResults()[0]), "type 5 at 0,1 color 1");
}

TEST(CtlCandyMerge, EachPassReadsTheBoardAsItIsThen) {
    TextMergeBoard board("1 2* 1\n3 4 3");
    CtlCandyMerge* merge = CtlCandyMerge::getInstance();
    runPass(board);
    EXPECT_TRUE(merge->getGroups().empty());
    // Completes "1 1 1" in the first row and "3 3 3" in the second. Colours remembered from the
    // first pass would miss both, and the touching rows stay two groups as they share no cell.
    board.at(1, 0).color = 1;
    board.at(1, 1).color = 3;
    merge->startCheckMerge(board, {Vec2(1, 0), Vec2(1, 1)});
    ASSERT_EQ(merge->getGroups().size(), 2u);
    EXPECT_EQ(merge->getGroups()[1][0].cells, (std::vector<Vec2>{Vec2(0, 1), Vec2(1, 1), Vec2(2, 1)}));
}

// The queue names the bottom row first and its cell twice. The groups still come top row first,
// and the repeated cell adds no second group: six beats, not nine.
TEST(CtlCandyMerge, CellsQueuedInAnyOrderAreCheckedRowByRow) {
    TextMergeBoard board("4 4 4\n2 3 2\n1 1 1");
    CtlCandyMerge* merge = CtlCandyMerge::getInstance();
    merge->startCheckMerge(board, {Vec2(1, 2), Vec2(2, 0), Vec2(1, 2)});
    ASSERT_EQ(merge->getGroups().size(), 2u);
    // Cells left of the queued cell are listed nearest first, then the queued cell itself, so a
    // line's list need not run from left to right.
    EXPECT_EQ(merge->getGroups()[0][0].cells, (std::vector<Vec2>{Vec2(1, 0), Vec2(0, 0), Vec2(2, 0)}));
    EXPECT_EQ(merge->getGroups()[1][0].cells, (std::vector<Vec2>{Vec2(0, 2), Vec2(1, 2), Vec2(2, 2)}));
    EXPECT_EQ(board.events("beat").size(), 6u);
}

// Answers a colour for every cell it is asked about, even beyond the board's edges, and keeps the
// asks that lay beyond them: a pass must stop each run at the edge by itself.
class EdgelessBoard : public TextMergeBoard {
public:
    using TextMergeBoard::TextMergeBoard;
    // Beyond the edges it answers 1, the colour of the full top row and left column in the test
    // below, so a run that trusted the answer instead of the bounds would grow past the edge.
    int32_t mergeColorAt(int x, int y, int32_t noRun) const override {
        if (x >= 0 && x < CtlCandyMerge::kColumns && y >= 0 && y < CtlCandyMerge::kRows) {
            return TextMergeBoard::mergeColorAt(x, y, noRun);
        }
        asksBeyond.push_back(std::to_string(x) + "," + std::to_string(y));
        return 1;
    }
    // Mutable because the colour query that fills it is const.
    mutable std::vector<std::string> asksBeyond;
};

TEST(CtlCandyMerge, RunsAndSquaresStopAtTheBoardsEdges) {
    // A full top row, a full left column and a square in the bottom-right corner.
    EdgelessBoard board(
        "1* 1 1 1 1 1 1 1 1\n1 2 3 2 3 2 3 2 3\n1 3 2 3 2 3 2 3 2\n1 2 3 2 3 2 3 2 3\n1 3 2 3 2 3 2 3 2\n"
        "1 2 3 2 3 2 3 2 3\n1 3 2 3 2 3 2 3 2\n1 2 3 2 3 2 3 2 3\n1 3 2 3 2 3 2 4 4\n1 2 3 2 3 2 3 4 4*");
    CtlCandyMerge* merge = CtlCandyMerge::getInstance();
    merge->startCheckMerge(board, board.queued());
    std::vector<std::string> lines;
    for (const auto& group : merge->getGroups()) {
        for (const auto& line : group) {
            std::string text = line.straight ? "run" : "square";
            text += " " + cellText(line.cells.front()) + " .. " + cellText(line.cells.back()) + " of " +
                    std::to_string(line.cells.size());
            lines.push_back(text);
        }
    }
    // The row and the column span the full 9 columns and 10 rows. They share 0,0 and form one
    // group; the square in the far corner is another.
    EXPECT_EQ(lines, (std::vector<std::string>{"run 0,0 .. 8,0 of 9", "run 0,0 .. 0,9 of 10", "square 7,8 .. 8,9 of 4"}));
    // The message after the check is evaluated on failure alone, so front() is never called on an
    // empty list.
    EXPECT_TRUE(board.asksBeyond.empty()) << board.asksBeyond.front();
}

// The first list decides the order: 3,0 isn't in b, so 1,0 is the answer, while swapping the lists
// gives 2,0. With nothing in common the result is -1,-1, which is no cell of the board.
TEST(CtlCandyMerge, FirstCommonCellFollowsTheFirstList) {
    const std::vector<Vec2> a{Vec2(3, 0), Vec2(1, 0), Vec2(2, 0)};
    const std::vector<Vec2> b{Vec2(2, 0), Vec2(1, 0)};
    EXPECT_EQ(CtlCandyMerge::firstCommonCell(a, b), Vec2(1, 0));
    EXPECT_EQ(CtlCandyMerge::firstCommonCell(b, a), Vec2(2, 0));
    EXPECT_EQ(CtlCandyMerge::firstCommonCell(a, {Vec2(5, 5)}), Vec2(-1, -1));
}

// The quick test needs no queue and asks just whether a shape exists at the cell. It can therefore
// answer true for a stopping cell whose group a real pass would hold back.
TEST(CtlCandyMerge, QuickTestSeesRunsAndSquaresAroundTheCell) {
    struct Case {
        const char* board;
        Vec2 cell;
        bool expected;
    };
    const Case cases[] = {
        {"1 1 1", Vec2(0, 0), true},      // run starting at the cell
        {"1 1 1", Vec2(1, 0), true},      // centred
        {"2 1 1 1", Vec2(3, 0), true},    // ending at the cell
        {"1 1 2 1", Vec2(0, 0), false},
        {"1\n1\n1", Vec2(0, 2), true},
        {"1 1\n1 1", Vec2(0, 0), true},   // square
        {"1 1\n1 2", Vec2(0, 0), false},
        {"1 1 #", Vec2(0, 0), false},     // a missing cell breaks it
        {"1!  1 1", Vec2(1, 0), true},    // states are not consulted
    };
    for (const Case& c : cases) {
        TextMergeBoard board(c.board);
        EXPECT_EQ(CtlCandyMerge::canMerge(board, c.cell), c.expected) << c.board;
    }
}

}  // namespace
