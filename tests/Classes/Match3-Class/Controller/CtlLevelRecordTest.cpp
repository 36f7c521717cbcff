/*
 * Drives the level record frame by frame from a plain board value and compares the text it builds.
 * The fixture hands the record a reader that returns `board_`; a test edits `board_`, calls
 * `recordLevel` once per frame through `frames`, and reads the result as raw text or parsed JSON.
 * `init` opens a new record and puts the frame counter at -1, so the first frame recorded is 0.
 * The document is an unfinished JSON text until the record is stopped, so a test either compares
 * that growing text directly or closes it before parsing.
 */
#include "Match3-Class/Controller/CtlLevelRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ScrambledPayload.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"

namespace {

using json11::Json;

// The tile fields keep their defaults, so such a cell is written with tile index 0: piece index 1
// at 45, 855 in cell 0 gives "0|0|1|45|855|".
s_record_cell candyCell(int index, int type, int color, int data, int x, int y) {
    s_record_cell cell;
    cell.index = index;
    cell.hasCandy = true;
    cell.candyType = type;
    cell.candyColor = color;
    cell.candyData = data;
    cell.x = x;
    cell.y = y;
    return cell;
}

// The counterpart without a piece: its piece index and both coordinates are written as 0, for
// example "2|2|0|0|0|" for cell 2 holding tile index 2.
s_record_cell tileCell(int index, int attr, int data, int honey) {
    s_record_cell cell;
    cell.index = index;
    cell.hasTile = true;
    cell.tileAttr = attr;
    cell.tileData = data;
    cell.honey = honey;
    return cell;
}

// The record reads this board; tests change it between frames.
class CtlLevelRecordTest : public ::testing::Test {
protected:
    // The instance is destroyed first because it is shared by the whole process; the reader must
    // be set on the new one.
    void SetUp() override {
        CtlLevelRecord::destroyInstance();
        // The lambda returns a copy, so an edit to `board_` reaches the record at the next
        // `recordLevel`. It also captures the fixture, which is why the instance must not be used
        // after the fixture is gone.
        record()->setBoardReader([this] { return board_; });
    }
    void TearDown() override { CtlLevelRecord::destroyInstance(); }

    static CtlLevelRecord* record() { return CtlLevelRecord::getInstance(); }

    // After `init`, `frames(n)` ends on frame n - 1; later calls carry on from the current frame.
    void frames(int count) {
        for (int i = 0; i < count; ++i) record()->recordLevel();
    }

    // The closed document, parsed.
    Json closedDocument() {
        // Stopping comes first, since it adds the end marker, the dictionaries and the closing
        // brace that the parser needs.
        record()->stopRecord();
        std::string error;
        // The end marker uses the last frame's key, and json11 keeps one value per key, the later
        // one. A change written in the last frame is therefore hidden by RECORD_END after parsing,
        // so tests that look for a change run one more frame.
        Json parsed = Json::parse(record()->getDocument(), error);
        EXPECT_TRUE(error.empty()) << error << "\n" << record()->getDocument();
        return parsed;
    }

    // `init` does not touch this value, so tests that open several records in a loop set again
    // whatever they changed.
    s_record_board board_;
};

// Compared as raw text because the key "3f" occurs twice, which a parsed object cannot show. Each
// cell is written as cell, tile index, piece index, x, y.
TEST_F(CtlLevelRecordTest, WritesTheWholeDocumentCompactly) {
    board_.cells = {candyCell(0, 1, 3, 0, 45, 855), candyCell(1, 1, 3, 0, 135, 855), tileCell(2, 4, 2, 1)};
    board_.cells[0].hasTile = true;
    board_.cells[0].tileAttr = 1;
    board_.goals = {{2, 10}};
    board_.movesLeft = 20;

    record()->init(7);
    frames(3);  // frames 0, 1, 2: only frame 0 writes
    board_.cells[1].y = 800;
    board_.goals[0].remaining = 9;
    board_.movesLeft = 19;
    // The touch belongs to the last recorded frame, 2, while the board edits above are first seen
    // in frame 3. Cell (1, 0) is 0 * 9 + 1 = 1, hence "2f|1|".
    record()->addUserPlayInfo(engine::Vec2(1, 0));
    frames(1);  // frame 3
    record()->stopRecord();

    EXPECT_EQ(record()->getDocument(),
              "{\"level_id\":7,\"record_version\":2,"
              "\"record_info\":{\"0f\":\"0|1|1|45|855|1|0|1|135|855|2|2|0|0|0|\","
              "\"3f\":\"1|0|1|135|800|\",\"3f\":\"RECORD_END\"},"
              "\"candy_idx_map\":[{\"CandyColor\":3,\"CandyData\":0,\"CandyIndex\":1,\"CandyType\":1}],"
              "\"tile_idx_map\":[{\"HoneyEffect\":0,\"TileAttr\":1,\"TileData\":0,\"TileIndex\":1},"
              "{\"HoneyEffect\":1,\"TileAttr\":4,\"TileData\":2,\"TileIndex\":2}],"
              "\"win_type_map\":[{\"win_type\":2,\"change_info\":\"0f|10|3f|9|\"}],"
              "\"user_play_info\":\"2f|1|\",\"move_step\":\"3f|19|0f|20|\"}");
}

TEST_F(CtlLevelRecordTest, UnchangedFramesWriteNothingWhileTheFrameCounterAdvances) {
    board_.cells = {candyCell(0, 1, 1, 0, 45, 855), candyCell(1, 1, 2, 0, 135, 855)};
    record()->init(1);
    frames(1);
    const std::string afterFirst = record()->getDocument();
    frames(5);
    EXPECT_EQ(record()->getDocument(), afterFirst);
    EXPECT_EQ(record()->getFrame(), 5);

    // This kind and colour already have index 2 from cell 1, so the change reuses it.
    board_.cells[0] = candyCell(0, 1, 2, 0, 45, 855);  // another piece in cell 0
    frames(1);
    EXPECT_EQ(record()->getDocument(), afterFirst + ",\"6f\":\"0|0|2|45|855|\"");
}

TEST_F(CtlLevelRecordTest, PositionsOfEveryWidthAndSignAreWrittenInFull) {
    // Pieces thrown off the board by effects sit far outside it, on either side.
    const std::vector<int32_t> values = {0,     7,     10,    99,   100,  999,         1000,
                                         65535, -1,    -10,   -99,  -100, -1000,       123456789,
                                         -2147483647 - 1,   2147483647};
    // The values are taken in pairs as x and y; the last pair is the smallest and the largest
    // 32-bit integer.
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        const int32_t x = values[i];
        const int32_t y = values[i + 1];
        board_.cells = {candyCell(0, 1, 1, 0, x, y)};
        record()->init(1);
        frames(2);  // the end goes under the second frame's key
        const std::string expected = "0|0|1|" + std::to_string(x) + "|" + std::to_string(y) + "|";
        EXPECT_EQ(closedDocument()["record_info"]["0f"].string_value(), expected);
    }
}

TEST_F(CtlLevelRecordTest, AChangeOfAnyReadFieldIsWrittenAndOnlyAChangedRecordedFormIs) {
    struct Case {
        const char* name;
        void (*change)(s_record_cell&);
        const char* written;  // the second frame's entry; "" for none
    };
    // Frame 0 gives the piece 1-2-0 and the tile 1-0-0 index 1 each, so the cell starts as
    // "0|1|1|45|855|". A changed kind, colour or data makes a new key with index 2, a move keeps
    // both indexes, and a missing piece writes 0 for its index and position.
    const std::vector<Case> cases = {
        {"x", [](s_record_cell& c) { c.x = 50; }, "0|1|1|50|855|"},
        {"y", [](s_record_cell& c) { c.y = 800; }, "0|1|1|45|800|"},
        {"piece kind", [](s_record_cell& c) { c.candyType = 5; }, "0|1|2|45|855|"},
        {"piece colour", [](s_record_cell& c) { c.candyColor = 3; }, "0|1|2|45|855|"},
        {"piece data", [](s_record_cell& c) { c.candyData = 4; }, "0|1|2|45|855|"},
        {"piece gone", [](s_record_cell& c) { c.hasCandy = 0; }, "0|1|0|0|0|"},
        {"tile attribute", [](s_record_cell& c) { c.tileAttr = 5; }, "0|2|1|45|855|"},
        {"tile data", [](s_record_cell& c) { c.tileData = 1; }, "0|2|1|45|855|"},
        {"honey", [](s_record_cell& c) { c.honey = 1; }, "0|2|1|45|855|"},
        {"tile gone", [](s_record_cell& c) { c.hasTile = 0; }, "0|0|1|45|855|"},
    };
    for (const Case& c : cases) {
        s_record_cell cell = candyCell(0, 1, 2, 0, 45, 855);
        cell.hasTile = 1;
        cell.tileAttr = 1;
        s_record_cell empty = tileCell(1, 1, 0, 0);
        board_.cells = {cell, empty};
        record()->init(1);
        frames(1);
        c.change(board_.cells[0]);
        // Read, but not recorded: the position of a cell without a piece.
        board_.cells[1].x = 7;
        frames(2);  // the end goes under the last frame's key
        const Json info = closedDocument()["record_info"];
        EXPECT_EQ(info["1f"].string_value(), c.written) << c.name;
        EXPECT_EQ(info.object_items().size(), 3u) << c.name << ": the first frame, one change and the end";
    }

    // A reading that differs only where the record does not look writes nothing.
    board_.cells = {tileCell(0, 1, 0, 0)};
    record()->init(1);
    frames(1);
    // The cell has no piece, so the new kind does not alter its written form; only frame 0 and the
    // end marker under "2f" remain.
    board_.cells[0].candyType = 9;
    frames(2);
    EXPECT_EQ(closedDocument()["record_info"].object_items().size(), 2u);
}

TEST_F(CtlLevelRecordTest, EqualPiecesShareADictionaryIndexInKeyTextOrder) {
    // Indexes are given on first sight in cell order: 2-1-0 gets 1, 10-1-0 gets 2, cell 2 reuses
    // 1, and 2-1-5 gets 3.
    board_.cells = {candyCell(0, 2, 1, 0, 0, 0), candyCell(1, 10, 1, 0, 0, 0), candyCell(2, 2, 1, 0, 0, 0),
                    candyCell(3, 2, 1, 5, 0, 0)};
    record()->init(1);
    frames(2);  // the end of the record goes under the key of the last frame
    EXPECT_EQ(record()->getCandyIdx(2, 1, 0), 1);
    EXPECT_EQ(record()->getCandyIdx(10, 1, 0), 2);
    EXPECT_EQ(record()->getCandyIdx(2, 1, 5), 3);
    // No cell has a tile, so this lookup itself hands out the first tile index.
    EXPECT_EQ(record()->getTileIdx(2, 1, 0), 1) << "the tile dictionary counts on its own";

    const Json document = closedDocument();
    std::vector<int> indexesInOrder;
    for (const Json& entry : document["candy_idx_map"].array_items()) indexesInOrder.push_back(entry["CandyIndex"].int_value());
    EXPECT_EQ(indexesInOrder, (std::vector<int>{2, 1, 3})) << "keys 10-1-0, 2-1-0, 2-1-5 in text order";
    EXPECT_EQ(document["record_info"]["0f"].string_value(), "0|0|1|0|0|1|0|2|0|0|2|0|1|0|0|3|0|3|0|0|");
}

TEST_F(CtlLevelRecordTest, TouchHistoryDropsRepeatsOfTheLastCellAndSecondTouchesInAFrame) {
    struct Touch {
        // 0 puts the touch in the same frame as the one before it, or in frame -1 if none has been
        // recorded yet.
        int framesBefore;
        engine::Vec2 cell;
    };
    struct Case {
        const char* name;
        std::vector<Touch> touches;
        const char* expected;
    };
    // Cell numbers are y * 9 + x: a is 21, b is 22 and off is 10 * 9 + 9 = 99. Touching off in
    // between makes the return to a count as a new cell.
    const engine::Vec2 a(3, 2), b(4, 2), off(9, 10);
    const std::vector<Case> cases = {
        {"same cell twice", {{1, a}, {1, a}}, "0f|21|"},
        {"cell, off the board, cell", {{1, a}, {1, off}, {1, a}}, "0f|21|1f|99|2f|21|"},
        {"two cells in one frame", {{1, a}, {0, b}}, "0f|21|"},
        {"touch before the first frame", {{0, b}, {1, a}}, "-1f|22|0f|21|"},
    };
    for (const Case& c : cases) {
        record()->init(1);
        for (const Touch& touch : c.touches) {
            frames(touch.framesBefore);
            record()->addUserPlayInfo(touch.cell);
        }
        EXPECT_EQ(closedDocument()["user_play_info"].string_value(), c.expected) << c.name;
    }
}

TEST_F(CtlLevelRecordTest, GoalHistoryKeepsNewLowsInFrameKeyTextOrder) {
    board_.goals = {{5, 20}, {0, 3}};
    record()->init(1);
    // The lows are 20 at frame 0, 15 at frame 2 and 5 at frame 10; the rises to 16 and 6 and the
    // return to 15 are not noted. The run of 15s delays the last low to frame 10, whose key "10f"
    // sorts before "2f" as text.
    const std::vector<int> counts = {20, 20, 15, 16, 15, 15, 15, 15, 15, 15, 5, 6};
    for (int count : counts) {
        board_.goals[0].remaining = count;
        frames(1);
    }
    const Json goals = closedDocument()["win_type_map"];
    ASSERT_EQ(goals.array_items().size(), 2u);
    EXPECT_EQ(goals[0]["win_type"].int_value(), 0) << "goal kinds in ascending order";
    EXPECT_EQ(goals[0]["change_info"].string_value(), "0f|3|");
    EXPECT_EQ(goals[1]["win_type"].int_value(), 5);
    EXPECT_EQ(goals[1]["change_info"].string_value(), "0f|20|10f|5|2f|15|");
}

TEST_F(CtlLevelRecordTest, MoveHistoryNotesTheFirstFrameOfEveryMoveCount) {
    record()->init(1);
    // The output is ordered by move count, not by frame. Unlike a goal, a count that rises is
    // noted, 23 at frame 5, while 19 keeps frame 2 although it returns at frame 6.
    for (int moves : {20, 20, 19, 19, 18, 23, 19}) {
        board_.movesLeft = moves;
        frames(1);
    }
    EXPECT_EQ(closedDocument()["move_step"].string_value(), "4f|18|2f|19|0f|20|5f|23|");
}

TEST_F(CtlLevelRecordTest, PausedAndStoppedFramesOnlyCount) {
    board_.cells = {candyCell(0, 1, 1, 0, 45, 855)};
    record()->init(1);
    frames(1);
    record()->pauseRecord();
    board_.cells[0].x = 50;
    frames(3);
    const std::string whilePaused = record()->getDocument();
    // Frames 1 to 3 passed while paused, so the move to x = 50 is first written under frame 4.
    record()->resumeRecord();
    frames(1);
    EXPECT_EQ(record()->getDocument(), whilePaused + ",\"4f\":\"0|0|1|50|855|\"");

    record()->stopRecord();
    const std::string closed = record()->getDocument();
    // Resuming does not reopen a stopped record: the two frames raise the counter from 4 to 6 and
    // the text stays as it was closed.
    record()->resumeRecord();
    board_.cells[0].x = 60;
    frames(2);
    record()->stopRecord();
    EXPECT_EQ(record()->getDocument(), closed);
    EXPECT_EQ(record()->getFrame(), 6);
}

TEST_F(CtlLevelRecordTest, ABoardOfAnotherSizeWritesNoChangesButStillNotesGoals) {
    board_.cells = {candyCell(0, 1, 1, 0, 0, 0)};
    board_.goals = {{1, 9}};
    record()->init(1);
    frames(1);
    // Frame 1 now reads two cells where frame 0 read one; the goal falling from 9 to 4 is still
    // noted under "1f".
    board_.cells.push_back(candyCell(1, 1, 1, 0, 0, 0));
    board_.goals[0].remaining = 4;
    frames(1);
    const Json document = closedDocument();
    EXPECT_EQ(document["record_info"].object_items().size(), 2u) << "the first snapshot and the end";
    EXPECT_EQ(document["win_type_map"][0]["change_info"].string_value(), "0f|9|1f|4|");
}

TEST_F(CtlLevelRecordTest, ARecordStoppedEarlyIsValidJson) {
    struct Case {
        const char* name;
        int frames;
        bool paused;
        const char* endKey;
    };
    // The end key is the frame counter at the stop: -1 when no frame ran, 2 after three paused
    // frames.
    for (const Case& c : {Case{"no frame", 0, false, "-1f"}, Case{"paused throughout", 3, true, "2f"}}) {
        record()->init(12);
        if (c.paused) record()->pauseRecord();
        frames(c.frames);
        const Json document = closedDocument();
        EXPECT_EQ(document["level_id"].int_value(), 12) << c.name;
        EXPECT_EQ(document["record_info"][c.endKey].string_value(), "RECORD_END") << c.name;
        // json11 returns an empty list for a missing value too, so `is_array` is what shows that
        // the key was written.
        EXPECT_TRUE(document["candy_idx_map"].is_array() && document["candy_idx_map"].array_items().empty()) << c.name;
        EXPECT_TRUE(document["win_type_map"].is_array() && document["win_type_map"].array_items().empty()) << c.name;
        EXPECT_EQ(document["move_step"].string_value(), "") << c.name;
    }
}

TEST_F(CtlLevelRecordTest, ScramblesTheSameClosedDocumentEveryTime) {
    board_.cells = {candyCell(0, 1, 1, 0, 45, 855)};
    board_.goals = {{3, 4}};
    record()->init(9);
    frames(2);

    // No explicit stop is needed: this call closes the record itself, so the document read next is
    // already complete.
    const std::string first = record()->getEncryptedRecordInfo();
    const std::string document = record()->getDocument();
    const std::string second = record()->getEncryptedRecordInfo();
    EXPECT_EQ(record()->getDocument(), document) << "the end is written once";
    EXPECT_EQ(testing_support::unscramblePayload(first, RaveVeriNet::kScramblePeriod), document);
    EXPECT_EQ(testing_support::unscramblePayload(second, RaveVeriNet::kScramblePeriod), document);
    std::string error;
    Json::parse(document, error);
    EXPECT_TRUE(error.empty()) << error;
}

TEST_F(CtlLevelRecordTest, NothingRecordedGivesEmptyTexts) {
    EXPECT_EQ(record()->getEncryptedRecordInfo(), "") << "never opened by init";
    record()->init(3);
    frames(1);
    // The board has no cells or goals, so the text is empty, yet asking for it still stops the
    // record.
    EXPECT_EQ(record()->getRecordInfo(), "");
    EXPECT_TRUE(record()->isStopped());

    record()->init(4);  // a new level opens a new record
    EXPECT_FALSE(record()->isStopped());
    EXPECT_EQ(record()->getFrame(), -1);
    // `init` writes just this opening, with no closing brace, so it is compared as text and not
    // parsed.
    EXPECT_EQ(record()->getDocument(), "{\"level_id\":4,\"record_version\":2");
}

}  // namespace
