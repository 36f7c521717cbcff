// Framed boxes: the regions and their outlines, items taken out for the ice goal, and the break of
// a box whose last item is gone.
#include "Match3-Class/Candy/GameCandy18.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Controller/CtlCandy17.h"
#include "Match3-Class/Controller/CtlCandy18.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Outline/Game9PalacesConstruct.h"
#include "engine/assets/TextureCache.h"
#include "support/PngFixture.h"

namespace {

using game_test::BoardViewFixture;

constexpr int kBox = 18;
// Bit 0 picks the group type and bit 1 puts an item in the cell, so kItem | kGroupOne is 3 and a
// cell with neither is 0.
constexpr int kGroupOne = 0x1;
constexpr int kItem = 0x2;

class GameCandy18Test : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
        for (const char* name : {"img_candy_18_1_in.png", "img_candy_18_1_out.png"}) {
            const std::vector<unsigned char> png = testing_support::makePng(30, 30);
            // Built from iterators because PNG data contains zero bytes, at which a C string would
            // end.
            putResource(name, std::string(png.begin(), png.end()));
        }
        // 20 is more than the items on any board below, so the goal is not met in the middle of a
        // test.
        goals = {{21, 20}};
    }
    void TearDown() override {
        // The base class goes first, so the board is taken down before its textures are dropped.
        // The cache is a singleton and would otherwise carry the pictures over into the next test.
        BoardViewFixture::TearDown();
        engine::TextureCache::getInstance()->reset();
    }
    void box(int x, int y, int data) { candyAt(x, y) = encodeCandyWord(kBox, 0, data); }
    static CtlCandy18* boxes() { return CtlCandy18::getInstance(); }
    // The cells of a region, as "column,row" in the region's order.
    static std::vector<std::string> cellsOf(size_t region) {
        std::vector<std::string> cells;
        for (GameCandy18* piece : boxes()->getRegions().at(region)) {
            cells.push_back(std::to_string(static_cast<int>(piece->getLogicPos().x)) + "," +
                            std::to_string(static_cast<int>(piece->getLogicPos().y)));
        }
        return cells;
    }
    static size_t outlinePieces(size_t region) { return boxes()->getBuilders().at(region)->getPalaces().size(); }
};

TEST_F(GameCandy18Test, TouchingAreasOfTwoGroupTypesAreTwoBoxesAndBreakApart) {
    box(2, 4, kItem);
    box(3, 4, kItem | kGroupOne);
    start();
    // The neighbouring cells have data 2 and 3, which differ in bit 0, so they are not joined.
    ASSERT_EQ(boxes()->getRegions().size(), 2u);
    EXPECT_EQ(cellsOf(0), std::vector<std::string>{"2,4"});
    EXPECT_EQ(cellsOf(1), std::vector<std::string>{"3,4"});
    ASSERT_GT(outlinePieces(0), 0u);
    const size_t otherOutline = outlinePieces(1);
    ASSERT_GT(otherOutline, 0u);

    map()->beat(engine::Vec2(2, 4), false);
    frames(7);  // 0.1 s: the box has broken
    EXPECT_EQ(candy(2, 4), nullptr);
    // The broken box keeps its slot in the builder list with no pieces left, so index 1 still
    // names the other box.
    EXPECT_EQ(outlinePieces(0), 0u);
    EXPECT_EQ(outlinePieces(1), otherOutline);
    EXPECT_NE(candy(3, 4), nullptr);
}

TEST_F(GameCandy18Test, AnLShapedAreaIsOneBoxListedBreadthFirstUpDownLeftRight) {
    // Scan order finds (3,2) first; the L runs down to row 4 and then right.
    box(3, 2, kItem);
    box(3, 3, 0);
    box(3, 4, kItem);
    box(4, 4, kItem);
    box(5, 4, 0);
    box(4, 3, kGroupOne);  // the other group type, inside the bend: a box of its own
    start();
    ASSERT_EQ(boxes()->getRegions().size(), 2u);
    // From (3, 2) the search goes down to (3, 3) and (3, 4), then right to (4, 4) and (5, 4). It
    // passes (4, 3) by, although that cell touches two of these, since its group type differs.
    EXPECT_EQ(cellsOf(0), (std::vector<std::string>{"3,2", "3,3", "3,4", "4,4", "5,4"}));
    EXPECT_EQ(cellsOf(1), std::vector<std::string>{"4,3"});
    EXPECT_EQ(candy(3, 3)->getData(), 0);
    // After the start the data is just the item flag: the 2 written for (3, 4) reads back as 1.
    EXPECT_EQ(candy(3, 4)->getData(), 1);
}

TEST_F(GameCandy18Test, ABoxBreaksATenthAfterItsLastItemAndFreesItsCellsAFifthLater) {
    box(2, 4, kItem);
    box(3, 4, kItem);
    box(2, 5, kItem);
    box(3, 5, 0);
    start();
    EXPECT_EQ(CtlCandy17::getInstance()->getOnBoardCount(), 3);
    // 20 wanted less 3 items is 17; the fourth cell holds no item and does not count.
    EXPECT_EQ(CtlCandy17::getInstance()->getAllowance(), 17);  // items count against the ice cubes
    map()->beat(engine::Vec2(2, 4), false);
    map()->beat(engine::Vec2(3, 4), false);
    frames(10);
    ASSERT_NE(candy(2, 5), nullptr);  // one item left: the box stands
    map()->beat(engine::Vec2(2, 5), false);
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNumArray().at(0), 17);
    frames(5);
    EXPECT_NE(candy(3, 5), nullptr);
    frames(2);  // 0.1 s after the third item
    for (int x : {2, 3}) {
        for (int y : {4, 5}) EXPECT_EQ(candy(x, y), nullptr) << x << "," << y;
    }
    // The pieces are gone but the cells are still held, so a missing candy must not be taken for
    // an empty cell during this time.
    EXPECT_NE(state(3, 5), GRID_STATE_EMPTY);
    frames(12);  // 0.2 s later
    for (int x : {2, 3}) {
        for (int y : {4, 5}) EXPECT_EQ(state(x, y), GRID_STATE_EMPTY) << x << "," << y;
    }
}

TEST_F(GameCandy18Test, ABoxWithoutItemsNeverBreaksAndItsHitsCountNothing) {
    box(2, 4, 0);
    box(3, 4, 0);
    start();
    // A break starts when the last item is taken, and this box has none to take. Each wait of 20
    // frames outlasts a break and its freeing of cells (0.3 s, 18 frames), so a wrong break would
    // show.
    for (int i = 0; i < 3; ++i) {
        map()->beat(engine::Vec2(2, 4), false);
        frames(20);
    }
    EXPECT_NE(candy(2, 4), nullptr);
    EXPECT_EQ(state(2, 4), GRID_STATE_STAND);
    EXPECT_EQ(CtlWinCondition::getInstance()->getConditionNumArray().at(0), 20);
}

}  // namespace
