// Change stamps: the play record reads a cell again only when a stamp it watches for that cell
// marks it, so a write that changes a value must mark the cell, and one that leaves it alone must
// not (a settled board would otherwise be read every frame).
#include "Match3-Class/Common/RecordStamp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Three values of different types report to one stamp. The stamp is declared first because members
// are initialised in declaration order and the others are handed it.
struct Watched {
    RecordStamp stamp;
    Recorded<int32_t> count{stamp, 4};
    Recorded<bool> flag{stamp, false};
    Recorded<const char*> name{stamp, nullptr};
};

// Marks are packed 64 cells to a word: cell 70 is bit 6 of word 1.
bool marked(const RecordStamp::CellMarks& marks, int32_t cell) {
    return (marks[static_cast<size_t>(cell) / 64] >> (cell % 64) & 1) != 0;
}

// Watches and marks are static, so a new round is begun before and after each test to keep them
// from carrying over into the next one.
class RecordStampTest : public ::testing::Test {
protected:
    void SetUp() override { RecordStamp::beginRound(); }
    void TearDown() override { RecordStamp::beginRound(); }
};

// Each write starts from count 4, a clear flag and a null name, so "add nothing" and "assign the
// same value" leave the value equal and must not mark, while the shift turns 4 into 2 and must.
TEST_F(RecordStampTest, AWriteMarksTheWatchedCellOnlyWhenItChangesTheValue) {
    static const char* const kName = "piece";
    struct Case {
        const char* what;
        std::function<void(Watched&)> write;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"assign another value", [](Watched& w) { w.count = 5; }, true},
        {"assign the same value", [](Watched& w) { w.count = 4; }, false},
        {"pre-increment", [](Watched& w) { ++w.count; }, true},
        {"post-decrement", [](Watched& w) { w.count--; }, true},
        {"add", [](Watched& w) { w.count += 2; }, true},
        {"add nothing", [](Watched& w) { w.count += 0; }, false},
        {"subtract", [](Watched& w) { w.count -= 1; }, true},
        {"shift", [](Watched& w) { w.count >>= 1; }, true},
        {"set a flag", [](Watched& w) { w.flag = true; }, true},
        {"clear a clear flag", [](Watched& w) { w.flag = false; }, false},
        {"point elsewhere", [](Watched& w) { w.name = kName; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object per case restores the starting values; otherwise the outcome of one case
        // would depend on the write before it.
        Watched watched;
        // Cell 70 lies beyond the first 64, so the second word of the marks is exercised too.
        watched.stamp.watchFor(70);
        (void)RecordStamp::takeCellMarks();  // the end of the previous case's object
        // Read after the old marks are taken and just before the write, so that a higher stamp can
        // come only from the write itself.
        const uint64_t before = RecordStamp::latest();
        c.write(watched);
        EXPECT_EQ(RecordStamp::latest() > before, c.moves);
        EXPECT_EQ(RecordStamp::anyCellMarked(), c.moves);
        const RecordStamp::CellMarks marks = RecordStamp::takeCellMarks();
        EXPECT_EQ(marked(marks, 70), c.moves);
        EXPECT_FALSE(RecordStamp::anyCellMarked()) << "taking the marks clears them";
        EXPECT_FALSE(RecordStamp::wholeBoardMarked());
    }
}

TEST_F(RecordStampTest, ReadsGiveTheValueAndMarkNothing) {
    Watched watched;
    // Written before the stamp watches a cell, so this change leaves no mark and the reads below
    // are tested from a clean state.
    watched.count = 9;
    watched.stamp.watchFor(3);
    const int32_t read = watched.count;
    EXPECT_EQ(read, 9);
    EXPECT_EQ(watched.count.get() * 2, 18);
    EXPECT_FALSE(RecordStamp::anyCellMarked());
    // Post-increment hands back the old value, 9, yet still marks the cell because the stored
    // value became 10.
    EXPECT_EQ(watched.count++, 9);
    EXPECT_EQ(watched.count, 10);
    EXPECT_TRUE(marked(RecordStamp::takeCellMarks(), 3));
}

// Cell 65 is word 1, bit 1. The checks on cell 1 (word 0, bit 1) and cell 64 (word 1, bit 0) would
// catch a mark put in the wrong word or at the wrong bit.
TEST_F(RecordStampTest, OnlyStampsWatchedInTheCurrentRoundMarkAndTheyMarkTheirOwnCell) {
    Watched unwatched;
    Watched older;
    older.stamp.watchFor(1);
    RecordStamp::beginRound();
    Watched current;
    current.stamp.watchFor(65);
    EXPECT_EQ(unwatched.stamp.watchedCell(), RecordStamp::kUnwatched);
    EXPECT_EQ(older.stamp.watchedCell(), RecordStamp::kUnwatched) << "a new round forgets earlier watches";
    EXPECT_EQ(current.stamp.watchedCell(), 65);

    unwatched.count = 1;
    older.count = 1;
    EXPECT_FALSE(RecordStamp::anyCellMarked());
    current.count = 1;
    const RecordStamp::CellMarks marks = RecordStamp::takeCellMarks();
    EXPECT_TRUE(marked(marks, 65));
    EXPECT_FALSE(marked(marks, 1));
    EXPECT_FALSE(marked(marks, 64));
}

TEST_F(RecordStampTest, EndingAWatchedObjectMarksItsCell) {
    // The cell may now hold a new object at the freed one's address.
    auto made = std::make_unique<Watched>();
    // The object is held by pointer so that the test can choose the moment it ends, after checking
    // that the watch alone left no mark.
    made->stamp.watchFor(12);
    EXPECT_FALSE(RecordStamp::anyCellMarked()) << "watching marks nothing";
    made.reset();
    EXPECT_TRUE(marked(RecordStamp::takeCellMarks(), 12));
}

// A moved piece marks its cell for its position alone, unless something else of the cell changed
// too; the record then reads the whole cell.
TEST_F(RecordStampTest, AMoveAloneMarksItsCellForThePositionOnly) {
    // Four objects cover three cells: one only moves, one only changes, and two share cell 71,
    // where one moves and the other changes. The change must win there, or the record would read
    // just the position and miss the new value.
    Watched moved, changed, both, other;
    moved.stamp.watchFor(3);
    changed.stamp.watchFor(70);
    both.stamp.watchFor(71);
    other.stamp.watchFor(71);  // a second object read for the same cell
    moved.stamp.touchPosition();
    changed.count = 1;
    both.stamp.touchPosition();
    other.count = 2;
    EXPECT_TRUE(RecordStamp::anyCellMarked());
    const RecordStamp::Marks marks = RecordStamp::takeMarks();
    for (int32_t cell : {3, 70, 71}) EXPECT_TRUE(marked(marks.cells, cell)) << cell;
    EXPECT_TRUE(marked(marks.positionsOnly, 3));
    EXPECT_FALSE(marked(marks.positionsOnly, 70));
    EXPECT_FALSE(marked(marks.positionsOnly, 71)) << "moved and changed in one frame";
    EXPECT_FALSE(RecordStamp::anyCellMarked()) << "taking the marks clears both kinds";

    Watched shared;
    // A shared stamp belongs to no single cell, so even a move cannot be narrowed to a position
    // and marks the whole board.
    shared.stamp.watchFor(RecordStamp::kShared);
    shared.stamp.touchPosition();
    EXPECT_TRUE(RecordStamp::wholeBoardMarked());
}

TEST_F(RecordStampTest, ASharedStampOrABoardCellMadeOrEndedMarksTheWholeBoard) {
    Watched shared;
    shared.stamp.watchFor(RecordStamp::kShared);
    shared.flag = true;
    EXPECT_TRUE(RecordStamp::wholeBoardMarked());
    EXPECT_FALSE(RecordStamp::anyCellMarked());

    RecordStamp::beginRound();
    EXPECT_FALSE(RecordStamp::wholeBoardMarked());
    auto cell = std::make_unique<CellRecordStamp>();
    EXPECT_TRUE(RecordStamp::wholeBoardMarked()) << "made";
    // The new round clears the mark left by making the cell, so the one seen next can come only
    // from its end.
    RecordStamp::beginRound();
    cell.reset();
    EXPECT_TRUE(RecordStamp::wholeBoardMarked()) << "ended";
}

}  // namespace
