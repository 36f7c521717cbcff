#include "Match3-Class/Outline/TileEdgeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardFixture.h"
#include "engine/assets/TextureCache.h"
#include "support/PngFixture.h"

namespace game_test {
namespace {

// The board's border over a 3 x 3 block: each inner vertex carries one piece shared by the four
// cells around it, and every cell fades its pieces with its own delay, as the board's entry and
// exit do (the delay grows with the distance from a centre cell).
class TileEdgeBuilderTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::TextureCache::getInstance()->reset();
        for (const char* name : {"img_edge_1_in.png", "img_edge_1_out.png"}) {
            const std::vector<unsigned char> png = testing_support::makePng(30, 30);
            putResource(name, std::string(png.begin(), png.end()));
        }
        std::srand(3);
        build({"1 1 1", "1 1 1", "1 1 1"});
        edges_.build(layer_);
    }
    void TearDown() override {
        engine::TextureCache::getInstance()->reset();
        BoardFixture::TearDown();
    }

    static float radialDelay(int x, int y, int cx, int cy, float step) {
        return std::sqrt(static_cast<float>((x - cx) * (x - cx) + (y - cy) * (y - cy))) * step;
    }

    // Every cell, row by row, as the board view walks them.
    void appear(int cx, int cy) {
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) edges_.palaceAppear(pos(x, y), 0.5f, radialDelay(x, y, cx, cy, 0.1f));
    }
    void disappear(int cx, int cy) {
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) edges_.palaceDissapper(pos(x, y), 0.5f, radialDelay(x, y, cx, cy, 0.15f));
    }

    // The piece on the vertex between cells (x, y) and (x + 1, y + 1).
    GamePalace* innerPiece(int x, int y) const {
        std::vector<int64_t> shared = edges_.getCellPalaces(pos(x, y));
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
            const std::vector<int64_t>& ids = edges_.getCellPalaces(pos(x + dx, y + dy));
            std::erase_if(shared, [&](int64_t id) { return std::find(ids.begin(), ids.end(), id) == ids.end(); });
        }
        return shared.size() == 1 ? edges_.getPalaces().at(shared.front()).get() : nullptr;
    }

    // The piece's opacity after each of `count` frames.
    static std::vector<int> opacityPerFrame(const GamePalace* piece, int count) {
        std::vector<int> seen;
        for (int i = 0; i < count; ++i) {
            frames(1);
            seen.push_back(piece->getOpacity());
        }
        return seen;
    }

    TileEdgeBuilder edges_;
};

// Fades that overlap on a shared piece start at different moments, and two of the four cells
// around the vertex start theirs in the same frame with the same delay. Each fade starts from the
// opacity the piece has when it starts (the second of the pair from the first one's first step),
// so the piece follows none of the single curves: the board shows this uneven curve frame by
// frame, and starting such a pair once changes it.
TEST_F(TileEdgeBuilderTest, OverlappingFadesOfASharedPieceKeepTheirUnevenCurve) {
    GamePalace* piece = innerPiece(0, 0);  // cells (1, 0) and (0, 1) have the same delay
    ASSERT_NE(piece, nullptr);

    appear(2, 2);
    EXPECT_EQ(piece->getOpacity(), 0);
    const std::vector<int> in{
        0,   0,   0,   0,   0,   0,   0,   0,   50,  77,  94,  108, 119, 129, 138, 146, 154, 161, 167, 173,
        179, 185, 190, 195, 200, 205, 210, 214, 219, 223, 227, 231, 235, 239, 242, 246, 249, 253, 255, 249,
        251, 252, 254, 255, 252, 253, 255, 255, 255, 255,
    };
    EXPECT_EQ(opacityPerFrame(piece, 50), in);
    for (const auto& [id, each] : edges_.getPalaces()) EXPECT_EQ(each->getOpacity(), 255) << id;

    disappear(2, 2);
    const std::vector<int> out{
        255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 216, 182, 164, 149, 138, 127, 118, 110,
        102, 95,  88,  82,  76,  70,  65,  60,  55,  50,  45,  41,  37,  32,  28,  24,  20,  16,  13,  9,
        5,   2,   0,   7,   5,   4,   3,   2,   1,   0,   0,   3,   2,   1,   0,   0,   0,   0,   0,   0,
    };
    EXPECT_EQ(opacityPerFrame(piece, 60), out);
    for (const auto& [id, each] : edges_.getPalaces()) EXPECT_EQ(each->getOpacity(), 0) << id;
}

}  // namespace
}  // namespace game_test
