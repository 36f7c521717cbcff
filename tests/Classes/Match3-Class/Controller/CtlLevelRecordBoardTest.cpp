// The play record on a real board: the board view opens it on entering the scene and records
// every frame of play.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Match3-Class/BoardFixture.h"
#include "Match3-Class/Candy/CandyDefine.h"
#include "Match3-Class/Candy/GameCandy28.h"
#include "Match3-Class/Controller/CtlLevelRecord.h"
#include "json/Json.h"

namespace game_test {
namespace {

class CtlLevelRecordBoardTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        CtlLevelRecord::destroyInstance();
    }
    void TearDown() override {
        BoardFixture::TearDown();
        CtlLevelRecord::destroyInstance();
    }

    static CtlLevelRecord* record() { return CtlLevelRecord::getInstance(); }

    // Stops a record made with the cross-check on, turns the check off and reads the document.
    struct CrossCheckedRecord {
        int32_t stale = 0;
        std::string firstStale;
        std::string error;
        json11::Json document;
    };
    static CrossCheckedRecord stopCrossChecked() {
        record()->stopRecord();
        CrossCheckedRecord checked;
        checked.stale = CtlLevelRecord::crossCheckFaults();
        checked.firstStale = CtlLevelRecord::firstCrossCheckFault();
        CtlLevelRecord::setCrossCheck(false);
        checked.document = json11::Json::parse(record()->getDocument(), checked.error);
        return checked;
    }

    static std::string cellText(int x, int y, int tileIndex, int candyIndex) {
        GameCandy* piece = candy(x, y);
        const int px = piece ? static_cast<int>(piece->getPositionX()) : 0;
        const int py = piece ? static_cast<int>(piece->getPositionY()) : 0;
        return std::to_string(y * 9 + x) + "|" + std::to_string(tileIndex) + "|" + std::to_string(candyIndex) + "|" +
               std::to_string(px) + "|" + std::to_string(py) + "|";
    }
};

TEST_F(CtlLevelRecordBoardTest, RecordsTheBoardItsGoalsAndMovesFromTheFirstFrameOfPlay) {
    build({"1 2L .", "2H k28"});
    GameCandy* bottle = place(pos(2, 0), static_cast<CANDY_TYPE>(12), CANDY_COLOR_NONE, (3 << 3) | 1);
    ASSERT_NE(bottle, nullptr);
    // The board has no move; held input keeps the settled board from reshuffling it.
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_TUTORIAL);
    startUpdate();
    frames(3);
    const std::string expected = cellText(0, 0, 1, 1) + cellText(1, 0, 2, 2) + cellText(2, 0, 1, 3) +
                                 cellText(0, 1, 3, 2) + cellText(1, 1, 1, 4);
    clearCell(pos(0, 0));
    frames(2);

    ASSERT_EQ(record()->getFrame(), 4);
    record()->stopRecord();
    std::string error;
    const json11::Json document = json11::Json::parse(record()->getDocument(), error);
    ASSERT_TRUE(error.empty()) << error << "\n" << record()->getDocument();

    EXPECT_EQ(document["level_id"].int_value(), 1);
    // Tiles: plain 1-0-0, lock 5-1-0 (one hit left), honey 129-0-1. Pieces in scan order:
    // 1-1-0, 1-2-0, the bottle box 12-0-25 (3 hits left x 8 + corner 1), the empty ice block 28-0-0.
    EXPECT_EQ(document["record_info"]["0f"].string_value(), expected);
    EXPECT_EQ(document["record_info"]["3f"].string_value(), "0|1|0|0|0|") << "only the emptied cell";
    EXPECT_EQ(document["record_info"].object_items().size(), 3u) << "a resting board writes no changes";

    const json11::Json::array& candies = document["candy_idx_map"].array_items();
    ASSERT_EQ(candies.size(), 4u);
    EXPECT_EQ(candies[2]["CandyType"].int_value(), 12);
    EXPECT_EQ(candies[2]["CandyData"].int_value(), 25);
    EXPECT_EQ(candies[3]["CandyType"].int_value(), 28);
    const json11::Json::array& tiles = document["tile_idx_map"].array_items();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]["TileAttr"].int_value(), 1);
    EXPECT_EQ(tiles[1]["TileAttr"].int_value(), 129);
    EXPECT_EQ(tiles[1]["HoneyEffect"].int_value(), 1);
    EXPECT_EQ(tiles[2]["TileAttr"].int_value(), 5);
    EXPECT_EQ(tiles[2]["TileData"].int_value(), 1);

    EXPECT_EQ(document["win_type_map"][0]["win_type"].int_value(), 0);
    EXPECT_EQ(document["win_type_map"][0]["change_info"].string_value(), "0f|99|");
    EXPECT_EQ(document["move_step"].string_value(), "0f|20|");
}

TEST_F(CtlLevelRecordBoardTest, ChangesInsideAPieceOrATileAreRecorded) {
    build({"1 2L .", "2H k28"});
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_TUTORIAL);
    startUpdate();
    frames(2);
    // Neither the cells' pieces nor their tiles are replaced: the lock breaks in place and a
    // piece moves on the view.
    map()->getTile(pos(1, 0))->beat();
    GameCandy* moved = candy(0, 1);
    moved->setPosition(moved->getPositionX() + 10, moved->getPositionY() - 3);
    const std::string expected = cellText(1, 0, 4, 2) + cellText(0, 1, 3, 2);
    frames(2);

    record()->stopRecord();
    std::string error;
    const json11::Json document = json11::Json::parse(record()->getDocument(), error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(document["record_info"]["2f"].string_value(), expected);
    EXPECT_EQ(document["record_info"].object_items().size(), 3u);
    const json11::Json::array& tiles = document["tile_idx_map"].array_items();
    ASSERT_EQ(tiles.size(), 4u);
    // Key text order: 1-0-0, 129-0-1, 5-0-0 (the broken lock, new), 5-1-0.
    EXPECT_EQ(tiles[2]["TileIndex"].int_value(), 4);
    EXPECT_EQ(tiles[2]["TileAttr"].int_value(), 5) << "the lock's cell keeps its attribute";
    EXPECT_EQ(tiles[2]["TileData"].int_value(), 0) << "with no hit left";
}

TEST_F(CtlLevelRecordBoardTest, APieceHeldByTwoCellsIsRecordedInBothWhenItMoves) {
    // The record reads a cell again when a stamp it watches for that cell moves; a piece read for
    // two cells must bring both back, whichever of them read it last.
    build({"1 2 1"});
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_TUTORIAL);
    CtlLevelRecord::setCrossCheck(true);
    startUpdate();
    frames(2);
    GameCandy* shared = candy(0, 0);
    GameCandy* replaced = candy(1, 0);
    grid(1, 0)->setCandy(shared);
    const std::string sharing = cellText(1, 0, 1, 1);
    frames(1);
    shared->setPosition(shared->getPositionX() + 10, shared->getPositionY() - 3);
    const std::string moved = cellText(0, 0, 1, 1) + cellText(1, 0, 1, 1);
    frames(2);
    grid(1, 0)->setCandy(replaced);
    const CrossCheckedRecord checked = stopCrossChecked();
    EXPECT_EQ(checked.stale, 0) << checked.firstStale;
    ASSERT_TRUE(checked.error.empty()) << checked.error;
    const json11::Json& document = checked.document;
    EXPECT_EQ(document["record_info"]["2f"].string_value(), sharing);
    EXPECT_EQ(document["record_info"]["3f"].string_value(), moved);
}

// A piece in an ice block is recorded as the piece frozen inside it, at that piece's position: the
// block moving writes nothing, the frozen piece moving writes its new position.
TEST_F(CtlLevelRecordBoardTest, AFrozenPieceIsRecordedAtItsOwnPositionWhicheverOfTheTwoMoves) {
    build({"1 k28"});
    auto* ice = static_cast<GameCandy28*>(candy(1, 0));
    ice->initIceCandy(decodeCandyWord(encodeCandyWord(1, 0, 0), 2, 3));
    GameCandy* frozen = ice->getIceCandy();
    ASSERT_NE(frozen, nullptr);
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_TUTORIAL);
    CtlLevelRecord::setCrossCheck(true);
    startUpdate();
    frames(2);
    ice->setPosition(ice->getPositionX() + 10, ice->getPositionY() - 3);
    frames(1);
    frozen->setPosition(frozen->getPositionX() + 4, frozen->getPositionY() + 7);
    const std::string frozenMoved = "|" + std::to_string(static_cast<int>(frozen->getPositionX())) + "|" +
                                    std::to_string(static_cast<int>(frozen->getPositionY())) + "|";
    frames(2);
    const CrossCheckedRecord checked = stopCrossChecked();
    EXPECT_EQ(checked.stale, 0) << checked.firstStale;
    ASSERT_TRUE(checked.error.empty()) << checked.error;
    const json11::Json& document = checked.document;
    EXPECT_TRUE(document["record_info"]["2f"].is_null()) << "the block moved, the frozen piece did not";
    // The frozen piece's colour is drawn, so its dictionary index is taken from the first frame:
    // cell 1 is the second cell there.
    const std::string first = document["record_info"]["0f"].string_value();
    size_t secondCell = 0;
    for (int bars = 0; bars < 5 && secondCell != std::string::npos; ++bars) secondCell = first.find('|', secondCell) + 1;
    const size_t indexesEnd = first.find('|', first.find('|', first.find('|', secondCell) + 1) + 1);
    ASSERT_NE(indexesEnd, std::string::npos) << first;
    EXPECT_EQ(document["record_info"]["3f"].string_value(), first.substr(secondCell, indexesEnd - secondCell) + frozenMoved);
}

}  // namespace
}  // namespace game_test
