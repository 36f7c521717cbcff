#include "Match3-Class/Controller/CtlTileObjPuzzle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/Match3-Class/Tile/TileBoardFixture.h"
#include "Match3-Class/Outline/Game9PalacesConstruct.h"
#include "Match3-Class/Tile/TileObjPuzzle.h"
#include "engine/assets/TextureCache.h"
#include "support/PngFixture.h"
#include "Match3-Class/UI/LyGame.h"

namespace game_test {
namespace {

class CtlTileObjPuzzleTest : public TileBoardFixture {
protected:
    // The flights run in the level scene's effect layer.
    void SetUp() override {
        TileBoardFixture::SetUp();
        scene_->addChild(LyGame::create());
    }

    static CtlTileObjPuzzle* puzzles() { return CtlTileObjPuzzle::getInstance(); }

    static std::vector<engine::Vec2> regionCells(int region) {
        std::vector<engine::Vec2> cells;
        for (const auto& tile : puzzles()->getTileGroups()[static_cast<size_t>(region)]) cells.push_back(tile->getLogicPos());
        return cells;
    }
};

TEST_F(CtlTileObjPuzzleTest, RegionsAreNumberedInScanOrderAndGrownDepthFirst) {
    build({". . . . . 1P",
           ". . . . . 1P",
           ". 1P 1P",
           ". 1P 1P 1"});
    ASSERT_EQ(puzzles()->getTileGroups().size(), 2u);
    EXPECT_EQ(regionCells(0), (std::vector<engine::Vec2>{pos(5, 0), pos(5, 1)}));
    EXPECT_EQ(regionCells(1), (std::vector<engine::Vec2>{pos(1, 2), pos(1, 3), pos(2, 3), pos(2, 2)}));
    EXPECT_EQ(puzzles()->getPuzzleCounts(), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(puzzles()->getPuzzleNum(), 6);
    auto* slot = static_cast<TileObjPuzzle*>(map()->getTile(pos(2, 3))->getObjPuzzle());
    EXPECT_EQ(slot->getGroupNum(), 1);
    EXPECT_EQ(slot->getPuzzleState(), TileObjPuzzle::STATE_EMPTY);

    // The pieces on the slots are hidden until their region breaks; the others show.
    EXPECT_FALSE(candy(5, 0)->isVisible());
    EXPECT_FALSE(candy(2, 3)->isVisible());
    EXPECT_TRUE(candy(3, 3)->isVisible());

    // The flying piece's layout names the slot's puzzle neighbours: up, right, down, left.
    EXPECT_EQ(TileObjPuzzle::flyLayoutName(pos(1, 2)), "Tile_Fly_Puzzle_0110");
    EXPECT_EQ(TileObjPuzzle::flyLayoutName(pos(2, 3)), "Tile_Fly_Puzzle_1001");
    EXPECT_EQ(TileObjPuzzle::flyLayoutName(pos(5, 0)), "Tile_Fly_Puzzle_0010");
}

TEST_F(CtlTileObjPuzzleTest, ACarrierFillsTheRegionWithTheFewestEmptySlots) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        // Five slots first in scan order, then three.
        build({"1P 1P 1P 1P 1P",
               "1 1 1 1 1",
               "1P 1P 1P 1 1"});
        ASSERT_EQ(puzzles()->getPuzzleCounts(), (std::vector<int32_t>{5, 3}));
        puzzles()->beatPuzzle(pos(4, 1));
        EXPECT_EQ(puzzles()->getPuzzleCounts(), (std::vector<int32_t>{5, 2}));
        EXPECT_EQ(puzzles()->getPuzzleNum(), 7);
        puzzles()->beatPuzzle(pos(4, 1));
        EXPECT_EQ(puzzles()->getPuzzleCounts(), (std::vector<int32_t>{5, 1}));
    }
}

TEST_F(CtlTileObjPuzzleTest, RegionsWithEqualCountsAreChosenAboutEvenly) {
    build({"1P 1P 1 1P 1P", "1 1 1 1 1"});
    int later = 0;
    const int trials = 400;
    for (int i = 0; i < trials; ++i) {
        std::srand(static_cast<unsigned>(i));
        puzzles()->init();
        puzzles()->beatPuzzle(pos(2, 1));
        later += puzzles()->getPuzzleCounts()[1] == 1;
    }
    // Each list of the shortest length wins its draw with probability 50/101.
    EXPECT_GT(later, trials * 35 / 100);
    EXPECT_LT(later, trials * 65 / 100);
}

TEST_F(CtlTileObjPuzzleTest, EachCarrierTakesASlotNotYetSentAPiece) {
    build({"1P 1P 1", "1 1 1"});
    puzzles()->beatPuzzle(pos(2, 1));
    puzzles()->beatPuzzle(pos(2, 1));  // the first piece is still in flight
    int filled = 0;
    for (int x = 0; x < 2; ++x) {
        filled += static_cast<TileObjPuzzle*>(map()->getTile(pos(x, 0))->getObjPuzzle())->getPuzzleState() ==
                  TileObjPuzzle::STATE_FILLED;
    }
    EXPECT_EQ(filled, 2);
    EXPECT_TRUE(puzzles()->getPuzzleGroups().empty());
    puzzles()->beatPuzzle(pos(2, 1));  // nothing left: nothing happens
    EXPECT_EQ(puzzles()->getPuzzleNum(), 0);
}

TEST_F(CtlTileObjPuzzleTest, AOneSlotRegionBreaksTwoTenthsOfASecondAfterItsPieceLands) {
    build({"1P 1", "1 1"});
    GameTile* tile = map()->getTile(pos(0, 0));
    auto* slot = static_cast<TileObjPuzzle*>(tile->getObjPuzzle());
    engine::RefPtr<TileObjPuzzle> held(slot);
    const size_t slotChildren = slot->getSlotLayer()->getChildrenCount();
    puzzles()->beatPuzzle(pos(1, 1));
    EXPECT_EQ(slot->getPuzzleState(), TileObjPuzzle::STATE_FILLED);

    frames(1);   // the piece's "init" ends: it jumps for 2/3 s
    frames(41);  // landed under the slot's picture
    EXPECT_EQ(slot->getSlotLayer()->getChildrenCount(), slotChildren + 1);
    EXPECT_NE(tile->getObjPuzzle(), nullptr);
    frames(9);
    EXPECT_NE(tile->getObjPuzzle(), nullptr);
    EXPECT_FALSE(candy(0, 0)->isVisible());

    frames(4);  // 0.2 s after the landing the region breaks
    EXPECT_EQ(tile->getObjPuzzle(), nullptr);
    EXPECT_FALSE(tile->isLock());
    EXPECT_TRUE(candy(0, 0)->isVisible());
    frames(10);
    // The slot has left and the cell is at rest again (the "out" timeline here is shorter than
    // the wait before the state returns).
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(grid(0, 0)->getState(), GRID_STATE_STAND);
}

TEST_F(CtlTileObjPuzzleTest, ACompletedRegionLeavesTheOutlinesAndFlashesOnce) {
    engine::TextureCache::getInstance()->reset();
    const std::vector<unsigned char> png = testing_support::makePng(30, 30);
    const char* const files[3][2] = {{"img_tile_puzzle_in.png", "img_tile_puzzle_out.png"},
                                     {"img_tile_puzzle2_in.png", "img_tile_puzzle2_out.png"},
                                     {"img_tile_puzzle3_in.png", "img_tile_puzzle3_out.png"}};
    // The builders outlive levels; their pictures are read again now that they exist.
    puzzles()->init();
    for (int i = 0; i < 3; ++i) {
        putResource(files[i][0], std::string(png.begin(), png.end()));
        putResource(files[i][1], std::string(png.begin(), png.end()));
        puzzles()->getBuilder(i)->init(files[i][0], files[i][1]);
    }
    build({"1P 1 1P", "1 1 1"});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(puzzles()->getBuilder(i)->getPalaces().size(), 8u) << i;
    for (const auto& [id, piece] : puzzles()->getBuilder(2)->getPalaces()) EXPECT_FALSE(piece->isVisible());

    puzzles()->beatPuzzle(pos(1, 1));
    frames(60);  // landed and broken
    EXPECT_EQ(puzzles()->getBuilder(0)->getPalaces().size(), 4u);  // only (2, 0) is left
    EXPECT_EQ(puzzles()->getBuilder(1)->getPalaces().size(), 4u);
    // The flash layer lights the broken cell, then follows the region 2 s later.
    int lit = 0;
    for (const auto& [id, piece] : puzzles()->getBuilder(2)->getPalaces()) lit += piece->isVisible();
    EXPECT_EQ(lit, 4);
    frames(120);
    EXPECT_EQ(puzzles()->getBuilder(2)->getPalaces().size(), 4u);
    for (const auto& [id, piece] : puzzles()->getBuilder(2)->getPalaces()) EXPECT_FALSE(piece->isVisible());
    engine::TextureCache::getInstance()->reset();
}

}  // namespace
}  // namespace game_test
