/*
 * Checks how a grid file's column and row keys become cells of item names, and how a point becomes
 * a cell index. The tests write map1_grid.json or leave it out, call parseGrids, then query the
 * shared MapGrids instance. Log messages show which keys and documents were refused.
 */
#include "Building-Class/Map/BIMapGrids.h"

#include <gtest/gtest.h>

#include "MapFilesFixture.h"
#include "engine/base/Log.h"

namespace game_test {
namespace {

using building::MAP_IDX_1;
using building::MapGrids;
using Names = std::vector<std::string>;

class BIMapGridsTest : public MapFilesFixture {
protected:
    static MapGrids* grids() { return MapGrids::getInstance(); }
    engine::CapturingLog log_;
};

TEST_F(BIMapGridsTest, ReadsCellsByColumnAndRow) {
    // Both 3x4 and 03x4 mean column 3, row 4, and the first in key order keeps the cell. A missing
    // row reads as 0, while a missing column rejects the key.
    putResource("map1_grid.json", R"({"conf": {"grid_w": 400, "grid_h": 300},
        "3x4": ["late"], "03x4": ["early"], "x5": ["none"], "3x": ["row0"], "12x7": ["a", "b"]})");
    grids()->parseGrids(MAP_IDX_1);

    EXPECT_EQ(grids()->getItemsInGrid({12, 7}), (Names{"a", "b"}));
    EXPECT_EQ(grids()->getItemsInGrid({3, 4}), Names{"early"}) << "03x4 comes first in key order";
    EXPECT_EQ(grids()->getItemsInGrid({3, 0}), Names{"row0"});
    EXPECT_TRUE(grids()->getItemsInGrid({5, 0}).empty()) << "x5 is no cell";
    EXPECT_TRUE(grids()->getItemsInGrid({0, 5}).empty());
    EXPECT_TRUE(grids()->getItemsInGrid({40, 40}).empty());
    EXPECT_TRUE(log_.contains("map1_grid.json: x5: not a cell key"));

    struct Case {
        float x, y;
        int32_t column, row;
    };
    // The quotient is cut toward zero, so cell 0 reaches to both sides of the origin: -399 / 400
    // gives 0 and -400 / 400 gives -1. For the last point 5000 / 400 = 12.5 gives 12.
    const Case cases[] = {{0, 0, 0, 0}, {399.9f, 299.9f, 0, 0}, {400, 300, 1, 1}, {-399, -299, 0, 0}, {-400, -300, -1, -1},
                          {5000, 2200, 12, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(grids()->getGridIndexX(c.x), c.column) << c.x;
        EXPECT_EQ(grids()->getGridIndexY(c.y), c.row) << c.y;
    }

    putResource("map1_grid.json", "{}");
    grids()->parseGrids(MAP_IDX_1);
    EXPECT_EQ(reads("map1_grid.json"), 1) << "the same map is not read again";
    EXPECT_EQ(grids()->getItemsInGrid({12, 7}), (Names{"a", "b"}));
}

TEST_F(BIMapGridsTest, AGridWithoutCellSizePutsEveryPointInCellZero) {
    putResource("map1_grid.json", R"({"0x0": ["a"]})");
    grids()->parseGrids(MAP_IDX_1);

    EXPECT_EQ(grids()->getGridIndexX(12345), 0);
    EXPECT_EQ(grids()->getGridIndexY(-12345), 0);
    EXPECT_EQ(grids()->getItemsInGrid({0, 0}), Names{"a"});
    EXPECT_EQ(log_.count("grid_w or grid_h is missing or 0"), 1u);
}

TEST_F(BIMapGridsTest, AMissingOrBrokenFileLeavesNoCells) {
    grids()->parseGrids(MAP_IDX_1);
    EXPECT_TRUE(log_.contains("map1_grid.json: missing or unreadable"));
    putResource("map1_grid.json", "[\"0x0\"]");
    // Passing through MAP_IDX_NONE makes the next call a change of map, so the new document is
    // read.
    grids()->parseGrids(building::MAP_IDX_NONE);
    grids()->parseGrids(MAP_IDX_1);
    EXPECT_TRUE(grids()->getItemsInGrid({0, 0}).empty());
    EXPECT_TRUE(log_.contains("map1_grid.json: the document is not an object"));
}

}  // namespace
}  // namespace game_test
