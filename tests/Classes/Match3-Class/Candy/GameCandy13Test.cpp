// The ice box: opened by its first hit, then each compartment's frozen candy jumps out onto a
// plain candy elsewhere; the box breaks once its four compartments are empty.
#include "Match3-Class/Candy/GameCandy13.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Controller/CtlCandyDoughnut.h"
#include "engine/base/RefPtr.h"

namespace {

using engine::Vec2;
using game_test::BoardViewFixture;

constexpr int kTileIceBox = 0x40;
constexpr int kPenguin = 11;
constexpr int kDoughnut = 7;
// The block's cells by compartment index (corner - 1), corner 1 at (3, 5).
struct Compartment {
    int x, y;
};
constexpr Compartment kBlock[] = {{3, 5}, {3, 4}, {4, 4}, {4, 5}};

class GameCandy13Test : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
    }
    // An ice box whose compartments hold these tile-candy words (0: empty), in corner order.
    void iceBox(const std::vector<int32_t>& frozen) {
        for (int i = 0; i < 4; ++i) {
            tileAt(kBlock[i].x, kBlock[i].y) = kTileExist | kTileIceBox | (i << 25);
            candyAt(kBlock[i].x, kBlock[i].y) = frozen[static_cast<size_t>(i)];
        }
    }
    static int32_t plain(int colour) { return encodeCandyWord(1, colour, 0); }
    // Cells outside the block holding no piece, with rows from `first` to `last` left bare.
    void clearRows(int first, int last) {
        for (int y = first; y <= last; ++y) {
            for (int x = 0; x < 9; ++x) {
                if ((tileAt(x, y) & kTileIceBox) == 0) candyAt(x, y) = 0;
            }
        }
    }
    static GameCandy13* box(int index) { return static_cast<GameCandy13*>(candy(kBlock[index].x, kBlock[index].y)); }
    static void hit(int index) { map()->beat(Vec2(kBlock[index].x, kBlock[index].y), false); }
    // Opens the box through corner 1 and waits until it is open.
    static void openTheBox() {
        hit(0);
        frames(16);
    }
    // The cells that are busy, outside the block: the jump's target.
    static std::vector<Vec2> busyCells() {
        std::vector<Vec2> cells;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (state(x, y) == GRID_STATE_BUSY) cells.emplace_back(x, y);
            }
        }
        return cells;
    }
};

TEST_F(GameCandy13Test, TheFirstHitOpensTheBoxOnceAndAStruckCompartmentFreesOneCandy) {
    iceBox({plain(1), plain(2), plain(3), plain(4)});
    start();
    for (int i = 0; i < 4; ++i) ASSERT_EQ(box(i)->getCorner(), i + 1);

    hit(2);  // corner 3 passes the hit to corner 1
    EXPECT_EQ(state(3, 5), GRID_STATE_BUSY);
    hit(1);  // dropped: the corner-1 cell is busy
    frames(14);
    EXPECT_FALSE(box(0)->isOpen());
    frames(2);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(box(i)->isOpen()) << i;
    EXPECT_EQ(state(3, 5), GRID_STATE_STAND);
    EXPECT_TRUE(busyCells().empty());  // the dropped hit struck nothing

    const uint32_t pieces = GameCandy::_count;
    hit(1);
    hit(1);
    frames(7);
    EXPECT_TRUE(box(1)->isEmpty());
    EXPECT_FALSE(box(0)->isEmpty());
    hit(1);  // struck before: changes nothing
    frames(7);
    EXPECT_EQ(GameCandy::_count, pieces + 1);  // one freed candy on its way
    EXPECT_EQ(busyCells().size(), 1u);
}

TEST_F(GameCandy13Test, TheFourthFreedCompartmentEmptiesTheFourCellsAtOnce) {
    iceBox({plain(1), plain(2), plain(3), plain(4)});
    start();
    openTheBox();
    const engine::RefPtr<GameCandy13> first(box(0));
    for (int i = 0; i < 3; ++i) hit(i);
    frames(7);
    for (const Compartment& c : kBlock) EXPECT_NE(candy(c.x, c.y), nullptr);
    hit(3);
    frames(5);
    ASSERT_FALSE(box(3)->isEmpty());
    frames(1);  // 0.1 s after the hit
    for (const Compartment& c : kBlock) {
        EXPECT_EQ(candy(c.x, c.y), nullptr);
        EXPECT_EQ(state(c.x, c.y), GRID_STATE_EMPTY);
    }
}

TEST_F(GameCandy13Test, AFrozenPenguinStaysInTheRowsDownToTheBoxWhenTheyHoldAPlainCandy) {
    struct Case {
        int bareFrom, bareTo;  // rows without pieces
        int lowestRow, highestRow;
    };
    // Compartment 2 (corner 3) lies in row 4.
    for (const Case c : {Case{9, 9, 0, 4}, Case{0, 5, 6, 6}}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("bare rows " + std::to_string(c.bareFrom) + "-" + std::to_string(c.bareTo) + ", seed " +
                         std::to_string(seed));
            SetUp();
            iceBox({plain(1), plain(2), encodeCandyWord(kPenguin, 0, 0), plain(4)});
            clearRows(c.bareFrom, c.bareTo);
            start();
            openTheBox();
            std::srand(seed);
            hit(2);
            frames(7);
            const std::vector<Vec2> target = busyCells();
            ASSERT_EQ(target.size(), 1u);
            EXPECT_GE(target[0].y, c.lowestRow);
            EXPECT_LE(target[0].y, c.highestRow);
            TearDown();
        }
    }
    SetUp();
}

TEST_F(GameCandy13Test, AFiveCellJumpTakesSixtyFiveHundredthsWithTheCandyEnlargedForThreeTenths) {
    iceBox({encodeCandyWord(1, 0, 0), 0, 0, 0});  // colour drawn when the picture is made
    clearRows(0, 9);
    candyAt(3, 0) = plain(2);  // the only plain candy: five rows above corner 1
    start();
    const int colour = box(0)->getIceCandyMes().color;
    EXPECT_GE(colour, 1);
    openTheBox();
    hit(0);
    frames(6);
    ASSERT_EQ(busyCells(), (std::vector<Vec2>{Vec2(3, 0)}));
    GameCandy* stood = candy(3, 0);
    // The freed candy is the one piece above the others on the piece layer.
    GameCandy* flying = nullptr;
    for (engine::Node* child : view->getLyCandy()->getChildren()) {
        if (child->getLocalZOrder() == 901) flying = dynamic_cast<GameCandy*>(child);
    }
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->getColor(), colour);
    int enlarged = 0;
    for (int frame = 1; frame <= 38; ++frame) {
        frames(1);
        if (std::abs(flying->getScale() - 1.2f) < 1e-4f) ++enlarged;
        ASSERT_EQ(candy(3, 0), stood) << "frame " << frame;
    }
    EXPECT_NEAR(enlarged, 18, 1);  // 0.3 s
    frames(1);  // 0.65 s
    EXPECT_EQ(candy(3, 0), flying);
    EXPECT_EQ(state(3, 0), GRID_STATE_STAND);
    EXPECT_EQ(flying->getLocalZOrder(), 30);
    EXPECT_EQ(flying->getPosition(), map()->getGridPosition(Vec2(3, 0)));
}

TEST_F(GameCandy13Test, WithNoPlainCandyTheFrozenCandiesVanishAndTheBoxStillBreaks) {
    iceBox({plain(1), plain(2), plain(3), plain(4)});
    clearRows(0, 9);
    start();
    openTheBox();
    for (int i = 0; i < 4; ++i) hit(i);
    frames(7);
    for (engine::Node* child : view->getLyCandy()->getChildren()) {
        auto* piece = dynamic_cast<GameCandy*>(child);
        EXPECT_TRUE(piece == nullptr || piece->getType() != CANDY_TYPE_NORMAL) << "a freed candy";
    }
    for (const Compartment& c : kBlock) EXPECT_EQ(state(c.x, c.y), GRID_STATE_EMPTY);
}

TEST_F(GameCandy13Test, AFrozenDoughnutTakesOneFromTheDoughnutAllowance) {
    goals = {{13, 5}};
    iceBox({encodeCandyWord(kDoughnut, 0, 0), 0, 0, 0});
    start();
    EXPECT_EQ(CtlCandyDoughnut::getInstance()->getAllowance(), 5);
    openTheBox();
    hit(0);
    frames(7);
    EXPECT_EQ(CtlCandyDoughnut::getInstance()->getAllowance(), 4);
}

}  // namespace
