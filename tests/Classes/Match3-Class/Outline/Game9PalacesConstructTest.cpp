/*
 * Checks how a region of board cells is outlined with pieces cut from an inner and an outer
 * picture. The fixture writes the pictures, makes a builder whose query reads a set of cells held
 * by the fixture, and reads the result back as sorted records of kind, cell and corner to compare
 * with lists written by hand. Later tests rebuild or change that set and look at ids, opacity,
 * parents and a shared flash value as frames pass. The last two go through a whole board, for its
 * border and for the honey outline. Pictures have to exist before anything that loads them is
 * made.
 */
#include "Match3-Class/Outline/Game9PalacesConstruct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Match3-Class/BoardFixture.h"
#include "Match3-Class/Controller/CtlTileObjHoney.h"
#include "Match3-Class/Outline/Game9PalacesFactory.h"
#include "Match3-Class/Outline/PalaceRules.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "support/PngFixture.h"

namespace game_test {
namespace {

using palace_rules::BOTTOM_LEFT;
using palace_rules::BOTTOM_RIGHT;
using palace_rules::TOP_LEFT;
using palace_rules::TOP_RIGHT;

// A piece as a test sees it: its kind and the cell and corner it was placed at.
struct Placed {
    int piece;
    int x, y, corner;
    // Cell first, then corner, then kind, so that results can be compared without regard to the
    // order in which the builder made its pieces.
    bool operator<(const Placed& o) const {
        return std::tie(x, y, corner, piece) < std::tie(o.x, o.y, o.corner, o.piece);
    }
    bool operator==(const Placed& o) const {
        return piece == o.piece && x == o.x && y == o.y && corner == o.corner;
    }
};

class Game9PalacesConstructTest : public BoardFixture {
protected:
    // Emptying the texture cache keeps pictures of an earlier test from answering for the ones
    // written here. A picture of 30 x 60 gives pieces of 10 x 20, so a mix-up of width and height
    // shows. The fixed seed makes the random picks repeatable.
    void SetUp() override {
        BoardFixture::SetUp();
        engine::TextureCache::getInstance()->reset();
        putPng("in.png", 30, 60);
        putPng("out.png", 30, 60);
        std::srand(3);
    }
    // The builder goes first, while the layer it was attached to and the cached textures are still
    // there.
    void TearDown() override {
        builder_.reset();
        engine::TextureCache::getInstance()->reset();
        BoardFixture::TearDown();
    }

    void putPng(const std::string& name, int w, int h) {
        const std::vector<unsigned char> png = testing_support::makePng(w, h);
        putResource(name, std::string(png.begin(), png.end()));
    }

    // A builder over the region, in the scene.
    Game9PalacesConstruct* builderOver(const std::set<std::pair<int, int>>& region, bool mode) {
        // The query below reads this member, not the argument, so a test can change region_
        // afterwards and the next rebuild or melt sees the new shape.
        region_ = region;
        // A second call in one test replaces the builder: the new one is created first, then
        // reset() releases the old one, so ids and pointers taken from the old one must not be
        // used any more.
        builder_.reset(Game9PalacesConstruct::create("in.png", "out.png", mode));
        builder_->setLayer(layer_, 1);
        builder_->setQuery([this](const engine::Vec2& cell, int) {
            return region_.count({static_cast<int>(cell.x), static_cast<int>(cell.y)}) != 0;
        });
        builder_->build();
        return builder_.get();
    }

    // Where every live piece stands, as (kind, cell, corner) read back from its position.
    std::vector<Placed> placed() const {
        std::vector<Placed> out;
        for (const auto& [id, piece] : builder_->getPalaces()) {
            const engine::Vec2 p = piece->getPosition() - map()->getGridPosition(pos(0, 0));
            // A vertex belongs to the cell to its lower right as that cell's top-left corner;
            // report it from the region cell that made it instead, found through the slots.
            out.push_back(locate(piece->getPalacePosition(), id, p));
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // A vertex shared by several cells is reported from the first of them in row order. For the
    // pair (4, 5), (5, 5) the upper middle piece comes back as the top right of (4, 5), never as
    // the top left of (5, 5), and the expected lists are written that way.
    Placed locate(int piece, int64_t id, const engine::Vec2&) const {
        // The first cell (row by row) whose list holds the piece and whose slot names it.
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (!region_.count({x, y})) continue;
                for (int corner = 0; corner < 4; ++corner) {
                    if (builder_->getCornerId(pos(x, y), corner) == id) return {piece, x, y, corner};
                }
            }
        }
        // No slot names this id. The impossible cell makes a comparison with real cells fail
        // instead of hiding the piece.
        return {piece, -1, -1, -1};
    }

    std::set<std::pair<int, int>> region_;
    // The deleter is a function pointer, so it has to be given here even while the pointer is
    // empty; builders come from create() and go back through release().
    std::unique_ptr<Game9PalacesConstruct, void (*)(Game9PalacesConstruct*)> builder_{nullptr,
                                                                                     &Game9PalacesConstruct::release};
};

// Kinds 7 and 10 are two interchangeable pictures of the bottom edge. The horizontal pair has just
// one such edge, so the first match is the whole answer; -1 means there was none.
int bottomEdge(const std::vector<Placed>& pieces) {
    for (const Placed& p : pieces) {
        if (p.piece == 7 || p.piece == 10) return p.piece;
    }
    return -1;
}

// Kinds 0 to 8 are the 3 x 3 grid of the inner picture and 9 to 17 the same grid of the outer one.
// Kind 14 is 9 + 5, which is column 2, row 1, hence (20, 20). The outer picture is 300 x 300 here:
// measured by itself it would give pieces of 100 x 100, so the 10 x 20 result shows that the inner
// size rules both.
TEST_F(Game9PalacesConstructTest, TheFactoryCutsBothTexturesByTheInnerPictureSize) {
    putPng("out_big.png", 300, 300);
    Game9PalacesFactory* factory = Game9PalacesFactory::create("in.png", "out_big.png");
    EXPECT_EQ(factory->getRect(0), engine::Rect(0, 0, 10, 20));
    EXPECT_EQ(factory->getRect(5), engine::Rect(20, 20, 10, 20));
    EXPECT_EQ(factory->getRect(14), engine::Rect(20, 20, 10, 20));
    EXPECT_EQ(factory->getRect(17), engine::Rect(20, 40, 10, 20));
    EXPECT_TRUE(factory->getInnerTexture()->isAliased());
    engine::RefPtr<GamePalace> outer(factory->getPalaces(PALACES_OUT_RIGHT));
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->getTexture(), factory->getOuterTexture());
    EXPECT_EQ(outer->getTextureRect(), engine::Rect(20, 20, 10, 20));
    EXPECT_EQ(outer->getPalacePosition(), PALACES_OUT_RIGHT);
    Game9PalacesFactory::release(factory);

    // A missing picture: the factory is made, its pieces cannot be.
    Game9PalacesFactory* missing = Game9PalacesFactory::create("none.png", "none.png");
    EXPECT_EQ(missing->getPalaces(PALACES_IN_TOP_LEFT), nullptr);
    Game9PalacesFactory::release(missing);
}

TEST_F(Game9PalacesConstructTest, RegionsGetTheirPieces) {
    struct Case {
        std::string name;
        std::set<std::pair<int, int>> region;
        bool mode;
        std::vector<Placed> expected;  // bottom edges written as 7
    };
    // Count the vertices to check a row: a pair has eight corners but two vertices are shared,
    // which leaves six pieces, and a 2 x 2 block has nine vertices and nine pieces. In closed mode
    // a diagonal touch is the exception: its vertex carries two pieces, 8 for (3, 3) and 0 for (4,
    // 4), as each cell closes itself.
    const std::vector<Case> cases{
        {"single cell", {{4, 5}}, true,
         {{0, 4, 5, TOP_LEFT}, {2, 4, 5, TOP_RIGHT}, {6, 4, 5, BOTTOM_LEFT}, {8, 4, 5, BOTTOM_RIGHT}}},
        {"single cell, crossing mode", {{4, 5}}, false,
         {{0, 4, 5, TOP_LEFT}, {2, 4, 5, TOP_RIGHT}, {6, 4, 5, BOTTOM_LEFT}, {8, 4, 5, BOTTOM_RIGHT}}},
        {"horizontal pair", {{4, 5}, {5, 5}}, true,
         {{0, 4, 5, TOP_LEFT},
          {1, 4, 5, TOP_RIGHT},
          {6, 4, 5, BOTTOM_LEFT},
          {7, 4, 5, BOTTOM_RIGHT},
          {2, 5, 5, TOP_RIGHT},
          {8, 5, 5, BOTTOM_RIGHT}}},
        {"vertical pair", {{4, 5}, {4, 6}}, true,
         {{0, 4, 5, TOP_LEFT},
          {2, 4, 5, TOP_RIGHT},
          {14, 4, 5, BOTTOM_LEFT},
          {12, 4, 5, BOTTOM_RIGHT},
          {6, 4, 6, BOTTOM_LEFT},
          {8, 4, 6, BOTTOM_RIGHT}}},
        {"2 x 2 block", {{4, 5}, {5, 5}, {4, 6}, {5, 6}}, true,
         {{0, 4, 5, TOP_LEFT},
          {1, 4, 5, TOP_RIGHT},
          {14, 4, 5, BOTTOM_LEFT},
          {4, 4, 5, BOTTOM_RIGHT},
          {2, 5, 5, TOP_RIGHT},
          {12, 5, 5, BOTTOM_RIGHT},
          {6, 4, 6, BOTTOM_LEFT},
          {7, 4, 6, BOTTOM_RIGHT},
          {8, 5, 6, BOTTOM_RIGHT}}},
        {"L with a concave corner", {{4, 5}, {5, 5}, {4, 4}}, true,
         {{0, 4, 4, TOP_LEFT},
          {2, 4, 4, TOP_RIGHT},
          {14, 4, 4, BOTTOM_LEFT},
          {15, 4, 4, BOTTOM_RIGHT},  // (4, 5)'s top-right, the concave vertex
          {6, 4, 5, BOTTOM_LEFT},
          {7, 4, 5, BOTTOM_RIGHT},
          {2, 5, 5, TOP_RIGHT},
          {8, 5, 5, BOTTOM_RIGHT}}},
        {"diagonal touch, closed mode", {{3, 3}, {4, 4}}, true,
         {{0, 3, 3, TOP_LEFT}, {2, 3, 3, TOP_RIGHT}, {6, 3, 3, BOTTOM_LEFT}, {8, 3, 3, BOTTOM_RIGHT},
          {0, 4, 4, TOP_LEFT}, {2, 4, 4, TOP_RIGHT}, {6, 4, 4, BOTTOM_LEFT}, {8, 4, 4, BOTTOM_RIGHT}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        builderOver(c.region, c.mode);
        std::vector<Placed> got = placed();
        for (Placed& p : got) {
            // Which bottom edge was picked is random, so both count as 7. The list stays sorted,
            // because kind is the last key and no corner here is reported twice.
            if (p.piece == 10) p.piece = 7;
        }
        std::vector<Placed> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected);
    }
}

TEST_F(Game9PalacesConstructTest, SharedVerticesAreRecordedWithEveryCellThatMeetsThere) {
    builderOver({{4, 5}, {5, 5}}, true);
    const int32_t top = builder_->getCornerId(pos(4, 5), TOP_RIGHT);
    const int32_t bottom = builder_->getCornerId(pos(4, 5), BOTTOM_RIGHT);
    EXPECT_EQ(builder_->getCornerId(pos(5, 5), TOP_LEFT), top);
    EXPECT_EQ(builder_->getCornerId(pos(5, 5), BOTTOM_LEFT), bottom);
    // Two corners of its own and the two shared with the neighbour, so four ids in each cell
    // although only six pieces exist.
    EXPECT_EQ(builder_->getCellPalaces(pos(5, 5)).size(), 4u);
    EXPECT_EQ(builder_->getCellPalaces(pos(4, 5)).size(), 4u);

    // The fill of a 2 x 2 block is one piece in all four cells.
    builderOver({{4, 5}, {5, 5}, {4, 6}, {5, 6}}, true);
    int fills = 0;
    int64_t fillId = 0;
    for (const auto& [id, piece] : builder_->getPalaces()) {
        if (piece->getPalacePosition() == PALACES_IN_CENTER) {
            ++fills;
            fillId = id;
        }
    }
    EXPECT_EQ(fills, 1);
    for (auto cell : {pos(4, 5), pos(5, 5), pos(4, 6), pos(5, 6)}) {
        const auto& ids = builder_->getCellPalaces(cell);
        // Exactly one: a cell that misses the shared piece fails, and so does one that lists it
        // twice.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), fillId), 1);
    }
    // Half a cell to the right and half a cell down from the centre of (4, 5). Rows grow downwards
    // while y grows upwards, hence the minus sign.
    const engine::Vec2 vertex = map()->getGridPosition(pos(4, 5)) + engine::Vec2(45, -45);
    EXPECT_EQ(builder_->getPalaces().at(fillId)->getPosition(), vertex);
    EXPECT_EQ(builder_->getPalaces().at(fillId)->getParent(), builder_->getInnerNode());
}

TEST_F(Game9PalacesConstructTest, CrossingModeDrawsADiagonalTouchFromTheLowerCell) {
    builderOver({{3, 3}, {4, 4}}, false);
    std::vector<Placed> atTouch;
    for (const auto& [id, piece] : builder_->getPalaces()) {
        const engine::Vec2 vertex = map()->getGridPosition(pos(4, 4)) + engine::Vec2(-45, 45);
        // Pieces are found by position here because a corner slot holds a single id and two pieces
        // stand on this vertex. Cell and corner are filled in by hand just to reuse the comparison
        // of Placed.
        if (piece->getPosition() == vertex) atTouch.push_back({piece->getPalacePosition(), 4, 4, TOP_LEFT});
    }
    std::sort(atTouch.begin(), atTouch.end());
    EXPECT_EQ(atTouch, (std::vector<Placed>{{11, 4, 4, TOP_LEFT}, {15, 4, 4, TOP_LEFT}}));
    EXPECT_EQ(builder_->getPalaces().size(), 8u);  // three closed corners each, and the crossing
    // Both crossing pieces are outer pieces and are recorded at (3, 3)'s bottom right, which
    // made no piece of its own there.
    const int32_t slot = builder_->getCornerId(pos(3, 3), BOTTOM_RIGHT);
    EXPECT_EQ(builder_->getPalaces().at(slot)->getPalacePosition(), PALACES_OUT_BOTTOM_LEFT);
    EXPECT_EQ(builder_->getPalaces().at(slot)->getParent(), builder_->getOuterNode());
}

TEST_F(Game9PalacesConstructTest, TheBottomEdgeIsDrawnAnewOnEveryRebuild) {
    Game9PalacesConstruct* builder = builderOver({{4, 5}, {5, 5}}, true);
    std::set<int> seen;
    // One pick could be either kind, so the test gathers twenty and wants both. The count of six
    // in every round shows that a rebuild replaces the pieces and does not add to them.
    for (int i = 0; i < 20; ++i) {
        builder->reBuild();
        seen.insert(bottomEdge(placed()));
        EXPECT_EQ(builder->getPalaces().size(), 6u);
    }
    EXPECT_EQ(seen, (std::set<int>{7, 10}));
    // The old pieces left the scene.
    EXPECT_EQ(builder->getInnerNode()->getChildrenCount() + builder->getOuterNode()->getChildrenCount(), 6u);
}

TEST_F(Game9PalacesConstructTest, FadesTouchOnlyTheCellsLivePieces) {
    Game9PalacesConstruct* builder = builderOver({{4, 5}, {5, 5}}, true);
    builder->palaceAppear(pos(5, 5), 0.5f, 0.0f);
    for (const auto& [id, piece] : builder->getPalaces()) {
        const auto& ids = builder->getCellPalaces(pos(5, 5));
        const bool ofCell = std::find(ids.begin(), ids.end(), id) != ids.end();
        // The fade sets its pieces to 0 at once, before any frame has passed. Four of the six
        // belong to (5, 5), the two shared ones included; the left corners of (4, 5) stay at 255.
        EXPECT_EQ(piece->getOpacity(), ofCell ? 0 : 255);
    }
    // Half a second is 30 frames; one more lets the fade finish.
    frames(31);
    for (const auto& [id, piece] : builder->getPalaces()) EXPECT_EQ(piece->getOpacity(), 255);

    // Melting (4, 5) removes its pieces; the rebuilt neighbour closes itself.
    region_.erase({4, 5});
    builder->melt(pos(4, 5));
    EXPECT_TRUE(builder->getCellPalaces(pos(4, 5)).empty());
    std::vector<Placed> got = placed();
    EXPECT_EQ(got, (std::vector<Placed>{{0, 5, 5, TOP_LEFT}, {2, 5, 5, TOP_RIGHT}, {6, 5, 5, BOTTOM_LEFT},
                                        {8, 5, 5, BOTTOM_RIGHT}}));
}

TEST_F(Game9PalacesConstructTest, FlashModeSweepsThenRestsEightSeconds) {
    Game9PalacesConstruct* builder = builderOver({{4, 5}}, true);
    builder->setPalaceFlash();
    builder->reBuild();
    frames(60);  // 1 s: 0.4 of the sweep
    EXPECT_NEAR(GamePalace::getFlashFract(), 0.4f, 0.01f);
    // The light moves 0.4 per second and reaches 0.7 after 1.75 s, which is frame 105; this is
    // frame 107.
    frames(47);  // past 0.7: the light rests
    EXPECT_EQ(GamePalace::getFlashFract(), 0.0f);
    frames(60 * 7);
    EXPECT_EQ(GamePalace::getFlashFract(), 0.0f);
    // Now at frame 617. The rest ends at 105 + 480 = 585, so the new sweep has run for 32 frames
    // and stands near 0.21, well inside the two bounds.
    frames(60 + 30);  // 8 s after the sweep ended it starts again from 0
    EXPECT_GT(GamePalace::getFlashFract(), 0.05f);
    EXPECT_LT(GamePalace::getFlashFract(), 0.4f);
}

TEST_F(Game9PalacesConstructTest, TheBoardBorderLeavesFakeTilesOut) {
    putPng("img_edge_1_in.png", 30, 30);
    putPng("img_edge_1_out.png", 30, 30);
    build({"1 1F"});
    size_t pieces = 0;
    for (engine::Node* node : view_->getLyEdge()->getChildren()) {
        // Other nodes may share this layer, so only those at the border's z order are counted. Had
        // the fake tile been taken in, the pair would give six pieces instead of four.
        if (node->getLocalZOrder() == 999) pieces += node->getChildrenCount();
    }
    EXPECT_EQ(pieces, 4u);  // (0, 0) alone
}

TEST_F(Game9PalacesConstructTest, TheHoneyOutlineFollowsTheSpreadButNotDuringTheWinPopup) {
    putPng("img_tile_honey_in.png", 30, 30);
    putPng("img_tile_honey_out.png", 30, 30);
    json11::Json::object level = board_text::level({"1H 1 1"});
    level["winCondition"] = json11::Json::array{json11::Json::array{24, 1}};
    // The builder outlives levels; its textures are read again here, after the pictures exist.
    CtlTileObjHoney::getInstance()->init();
    CtlTileObjHoney::getInstance()->getBuilder()->init("img_tile_honey_in.png", "img_tile_honey_out.png");
    buildLevel(level);
    Game9PalacesConstruct* honey = CtlTileObjHoney::getInstance()->getBuilder();
    ASSERT_NE(honey, nullptr);
    EXPECT_EQ(honey->getPalaces().size(), 4u);

    map()->getTile(pos(1, 0))->honeyEffect();
    frames(10);  // the spread animation ends: the outline takes the cell in
    EXPECT_EQ(honey->getPalaces().size(), 6u);

    // That spread won the level; once its popup flow starts a later spread leaves the outline
    // alone.
    ASSERT_TRUE(CtlWinCondition::getInstance()->checkPopGameWinLy());
    std::vector<int64_t> before;
    for (const auto& [id, piece] : honey->getPalaces()) before.push_back(id);
    // Taking in the third cell would make a row of three with eight vertices and eight pieces.
    // Comparing ids asks for more than an equal count: the very same six pieces must still be
    // there.
    map()->getTile(pos(2, 0))->honeyEffect();
    frames(10);
    std::vector<int64_t> after;
    for (const auto& [id, piece] : honey->getPalaces()) after.push_back(id);
    EXPECT_EQ(after, before);
    for (const auto& [id, piece] : honey->getPalaces()) EXPECT_TRUE(piece->isVisible());
}

}  // namespace
}  // namespace game_test
