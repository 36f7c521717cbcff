/*
 * Checks the PALACE_TORVELL outline builder in its two ways of working: drawing its pieces into a
 * render texture and then dropping them, or keeping them as nodes that can fade, melt and be
 * cleared. The fixture supplies two pictures and a builder whose query reads a set of cells it
 * holds; each test then picks the way by calling buildInRender(), or setLayer() and build().
 * Results are read from the recorded draws, or from the piece map, the corner slots and the
 * children of the two parent nodes.
 */
#include "Match3-Class/Outline/Torvell/Game9PalacesConstruct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Match3-Class/BoardFixture.h"
#include "Match3-Class/Outline/PalaceRules.h"
#include "Match3-Class/Outline/Torvell/Game9PalacesFactory.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "support/PngFixture.h"

namespace game_test {
namespace {

using PALACE_TORVELL::Game9PalacesConstruct;
using palace_rules::BOTTOM_LEFT;
using palace_rules::TOP_RIGHT;

class TorvellConstructTest : public BoardFixture {
protected:
    // Pictures of 90 x 30 give pieces of 30 x 10. The random picks are not seeded here, so a test
    // has to accept either bottom edge, 7 or 10.
    void SetUp() override {
        BoardFixture::SetUp();
        engine::TextureCache::getInstance()->reset();
        putPng("img_novice_1_1.png", 90, 30);
        putPng("img_novice_1_2.png", 90, 30);
    }
    void TearDown() override {
        construct_.reset();
        engine::TextureCache::getInstance()->reset();
        BoardFixture::TearDown();
    }

    void putPng(const std::string& name, int w, int h) {
        const std::vector<unsigned char> png = testing_support::makePng(w, h);
        putResource(name, std::string(png.begin(), png.end()));
    }

    Game9PalacesConstruct* over(const std::set<std::pair<int, int>>& cells, bool mode) {
        // Kept as a member because the query reads it at every call; a test may replace the cells
        // later and the next melt goes by the new ones.
        cells_ = cells;
        construct_.reset(Game9PalacesConstruct::create("img_novice_1_1.png", "img_novice_1_2.png", mode));
        construct_->setQuery([this](const engine::Vec2& cell) {
            return cells_.count({static_cast<int>(cell.x), static_cast<int>(cell.y)}) != 0;
        });
        // Nothing is built yet, and no layer is set: the caller does that, so it can still choose
        // blending and positions first.
        return construct_.get();
    }

    // The kind a draw shows, read back from its picture and rectangle (30 x 10 cells).
    static int kindOf(const engine::DrawRecord& record) {
        // Turns the rectangle back into a kind. A draw from the outer picture at (60, 20) is 9 + 3
        // * 2 + 2 = 17; the same rectangle in the inner picture is 8.
        const int outer = record.texturePath.find("img_novice_1_2") != std::string::npos ? 9 : 0;
        return outer + 3 * static_cast<int>(record.textureRect.origin.y / 10) +
               static_cast<int>(record.textureRect.origin.x / 30);
    }

    std::set<std::pair<int, int>> cells_;
    std::unique_ptr<Game9PalacesConstruct, void (*)(Game9PalacesConstruct*)> construct_{
        nullptr, &Game9PalacesConstruct::release};
};

TEST_F(TorvellConstructTest, TheFactoryCutsByTheInnerPictureAndPiecesUseTheOuterAboveEight) {
    PALACE_TORVELL::Game9PalacesFactory factory("img_novice_1_1.png", "img_novice_1_2.png");
    EXPECT_EQ(factory.getRect(4), engine::Rect(30, 10, 30, 10));
    EXPECT_EQ(factory.getRect(13), engine::Rect(30, 10, 30, 10));
    EXPECT_TRUE(factory.getOuterTexture()->isAliased());
    engine::RefPtr<PALACE_TORVELL::GamePalace> piece(factory.getPalaces(PALACE_TORVELL::PALACES_OUT_BOTTOM_RIGHT));
    EXPECT_EQ(piece->getTexture(), factory.getOuterTexture());
    EXPECT_EQ(piece->getTextureRect(), engine::Rect(60, 20, 30, 10));

    PALACE_TORVELL::Game9PalacesFactory missing("img_novice_1_1.png", "none.png");
    // The inner picture exists, yet both textures are null: one missing picture leaves the factory
    // without either.
    EXPECT_EQ(missing.getInnerTexture(), nullptr);
    EXPECT_EQ(missing.getOuterTexture(), nullptr);
}

TEST_F(TorvellConstructTest, BuildInRenderDrawsEveryPieceWithTheBlendAndPositionGivenThenForgetsThem) {
    Game9PalacesConstruct* construct = over({{4, 5}, {5, 5}}, false);
    construct->setBlendFunc(engine::BlendFunc{GL_ONE, GL_ZERO});
    // Multiplying by 1000 keeps cell and corner readable in one number: (4045, 4955) is cell (4,
    // 5) with the offset (45, -45), its bottom right.
    construct->setPositionFunc([](const engine::Vec2& cell, const engine::Vec2& offset) {
        return engine::Vec2(cell.x * 1000, cell.y * 1000) + offset;
    });
    engine::RefPtr<engine::RenderTexture> mask(engine::RenderTexture::create(680, 1200));
    mask->beginWithClear(0, 0, 0, 0.5f);
    construct->buildInRender(mask.get());
    mask->end();

    std::vector<std::pair<int, engine::Vec2>> drawn;
    for (const engine::DrawRecord& record : mask->getDrawList()) {
        EXPECT_EQ(record.blend, (engine::BlendFunc{GL_ONE, GL_ZERO}));
        drawn.emplace_back(kindOf(record), record.position);
    }
    ASSERT_EQ(drawn.size(), 6u);
    const int bottom = drawn[1].first;  // made second: the bottom edge, 7 or 10
    EXPECT_TRUE(bottom == 7 || bottom == 10);
    // The order counts too. The cell (4, 5) makes its two right vertices first and then its left
    // ones; (5, 5) adds only its right side, since the shared vertices are already taken.
    const std::vector<std::pair<int, engine::Vec2>> expected{
        {1, {4045, 5045}}, {bottom, {4045, 4955}}, {0, {3955, 5045}},
        {6, {3955, 4955}}, {2, {5045, 5045}},      {8, {5045, 4955}},
    };
    EXPECT_EQ(drawn, expected);
    EXPECT_TRUE(construct->isRenderMode());
    EXPECT_TRUE(construct->getPalaces().empty());
    EXPECT_TRUE(construct->getCellPalaces(pos(4, 5)).empty());
}

TEST_F(TorvellConstructTest, ASingleCellGetsItsFourCornersInEitherMode) {
    for (bool mode : {false, true}) {
        SCOPED_TRACE(mode);
        Game9PalacesConstruct* construct = over({{3, 4}}, mode);
        construct->setLayer(layer_, 2);
        construct->build();
        std::vector<int> kinds;
        for (const auto& [id, piece] : construct->getPalaces()) kinds.push_back(piece->getPalacePosition());
        // The kinds are not sorted before the comparison, so this also fixes the order in which
        // the map hands out the pieces.
        EXPECT_EQ(kinds, (std::vector<int>{0, 2, 6, 8}));
        EXPECT_EQ(construct->getInnerNode()->getChildrenCount(), 4u);
        EXPECT_EQ(construct->getInnerNode()->getLocalZOrder(), 2);
        EXPECT_EQ(construct->getPalaces().begin()->second->getBlendFunc(), engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }
}

TEST_F(TorvellConstructTest, ADiagonalTouchGetsACrossingRecordedInTheUpperCell) {
    Game9PalacesConstruct* construct = over({{3, 4}, {4, 3}}, false);
    construct->setLayer(layer_, 0);
    construct->build();
    std::vector<int> atTopRight;
    // The top right of (3, 4), which is the bottom left of (4, 3), the one point where the two
    // cells meet.
    const engine::Vec2 vertex = map()->getGridPosition(pos(3, 4)) + engine::Vec2(45, 45);
    for (const auto& [id, piece] : construct->getPalaces()) {
        if (piece->getPosition() == vertex) atTopRight.push_back(piece->getPalacePosition());
    }
    EXPECT_EQ(atTopRight, (std::vector<int>{9, 17}));
    // The slot names the newer piece; both are in the upper cell's list.
    const int32_t slot = construct->getCornerId(pos(4, 3), BOTTOM_LEFT);
    EXPECT_EQ(construct->getPalaces().at(slot)->getPalacePosition(), 17);
    EXPECT_EQ(construct->getCornerId(pos(3, 4), TOP_RIGHT), slot);
    EXPECT_EQ(construct->getCellPalaces(pos(4, 3)).size(), 5u);  // its three own corners, and both
    EXPECT_EQ(construct->getOuterNode()->getChildrenCount(), 2u);
}

TEST_F(TorvellConstructTest, ASecondBuildMakesOnlyTheCrossingPiecesAgain) {
    Game9PalacesConstruct* construct = over({{3, 4}, {4, 3}, {5, 5}, {6, 5}, {5, 6}, {6, 6}}, false);
    construct->setLayer(layer_, 0);
    construct->build();
    // A copy, so that the second build cannot change what it is compared with.
    const auto first = construct->getPalaces();
    construct->build();
    std::multiset<int> again;
    for (const auto& [id, piece] : construct->getPalaces()) {
        if (!first.count(id)) again.insert(piece->getPalacePosition());
    }
    // The closed corners and the 2 x 2 block keep their pieces and ids, while the one diagonal
    // touch gets a new pair. A multiset is used so that a kind made twice would show.
    EXPECT_EQ(again, (std::multiset<int>{9, 17}));
}

TEST_F(TorvellConstructTest, NodeModeErasesFadesAndMeltsCellByCell) {
    Game9PalacesConstruct* construct = over({{4, 5}, {5, 5}}, true);
    construct->setLayer(layer_, 0);
    construct->build();
    ASSERT_EQ(construct->getPalaces().size(), 6u);

    construct->disappear(pos(5, 5), 0.2f, 0.3f);
    // The builder forgets the pieces of (5, 5) at once, the two shared ones included, while their
    // nodes go on fading on their own. The fade and its delay add up to 0.5 s, so the 31 frames
    // below cover it.
    EXPECT_EQ(construct->getPalaces().size(), 2u);  // (4, 5)'s two left corners
    EXPECT_TRUE(construct->getCellPalaces(pos(5, 5)).empty());
    frames(31);
    std::vector<engine::Node*> pieces = construct->getInnerNode()->getChildren();
    for (engine::Node* piece : construct->getOuterNode()->getChildren()) pieces.push_back(piece);
    EXPECT_EQ(pieces.size(), 6u);  // faded, still in their parents
    for (engine::Node* piece : pieces) {
        const bool faded = piece->getOpacity() == 0;
        // The faded pieces are those right of the centre of (4, 5): the shared vertices and the
        // far side of (5, 5). The two left corners keep their opacity.
        EXPECT_EQ(faded, piece->getPositionX() > map()->getGridPosition(pos(4, 5)).x);
    }

    construct->clear();
    EXPECT_TRUE(construct->getPalaces().empty());
    // clear() removes what the map still knows, two pieces out of six.
    EXPECT_EQ(construct->getInnerNode()->getChildrenCount() + construct->getOuterNode()->getChildrenCount(),
              4u);  // the faded ones were forgotten before

    // Melting at the board's edge asks the query about cells off the board and records nothing there.
    cells_ = {{0, 0}, {-1, 0}};
    construct->melt(pos(1, 0));
    std::vector<int> kinds;
    for (const auto& [id, piece] : construct->getPalaces()) kinds.push_back(piece->getPalacePosition());
    // The query says the region goes on to the left, so (0, 0) does not close that side; the
    // vertices it shares with the cell off the board get no piece at all.
    EXPECT_EQ(kinds, (std::vector<int>{2, 8}));  // (0, 0) closes only its right side
}

}  // namespace
}  // namespace game_test
