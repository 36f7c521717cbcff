/*
 * Visits sprites while a render texture is the current target and checks the draw list it records.
 * A visit goes to the target whose begin call is the latest one still open, so the order of begin,
 * visit and end decides which list grows. The list outlasts end, which is when the tests read it.
 */
#include "engine/scene/RenderTexture.h"

#include <gtest/gtest.h>

#include "TempAssets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scale9Sprite.h"

using engine::AffineTransform;
using engine::BlendFunc;
using engine::Renderer;
using engine::RenderTexture;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

using RenderTextureTest = TempAssets;

TEST_F(RenderTextureTest, TheDrawListHoldsTheVisitedSpritesWithPositionSizeAndBlend) {
    writePng("bg_guide_1.png", 45, 75);
    writePng("hole.png", 30, 30);
    RenderTexture* canvas = RenderTexture::create(682, 1202);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getSprite()->getContentSize(), Size(682, 1202));

    Sprite* tile = Sprite::create("bg_guide_1.png");
    // With the anchor in the corner, a step of 45, the tile's width, puts the second column right
    // beside the first.
    tile->setAnchorPoint(Vec2(0, 0));
    auto* hole = engine::Scale9Sprite::create("hole.png");
    hole->setPreferredSize(Size(120, 60));
    hole->setPosition(300, 400);
    // Source times one plus destination times zero overwrites what is there, which is the pair
    // that BlendFunc::DISABLE stands for in the check below.
    hole->setBlendFunc({GL_ONE, GL_ZERO});

    canvas->beginWithClear(0, 0, 0, 0);
    for (int column = 0; column < 2; ++column) {
        tile->setPosition(float(column) * 45, 0);
        // One sprite is drawn twice at different places. Each entry has to keep the values from
        // the moment of its visit, or the first would also read (45, 0).
        tile->visit(Renderer::getCurrent(), AffineTransform::IDENTITY);
    }
    hole->visit(Renderer::getCurrent(), AffineTransform::IDENTITY);
    canvas->end();

    const auto& draws = canvas->getDrawList();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].position, Vec2(0, 0));
    EXPECT_EQ(draws[1].position, Vec2(45, 0));
    EXPECT_EQ(draws[1].contentSize, Size(45, 75));
    EXPECT_EQ(draws[1].anchorPoint, Vec2(0, 0));
    EXPECT_EQ(draws[1].texturePath, fullPath("bg_guide_1.png"));
    EXPECT_EQ(draws[1].blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(draws[2].position, Vec2(300, 400));
    EXPECT_EQ(draws[2].contentSize, Size(120, 60));
    EXPECT_EQ(draws[2].blend, BlendFunc::DISABLE);

    // After end, visits no longer reach the texture; begin keeps the picture, beginWithClear empties it.
    tile->visit(Renderer::getCurrent(), AffineTransform::IDENTITY);
    EXPECT_EQ(canvas->getDrawList().size(), 3u);
    canvas->begin();
    tile->visit(Renderer::getCurrent(), AffineTransform::IDENTITY);
    canvas->end();
    EXPECT_EQ(canvas->getDrawList().size(), 4u);
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->end();
    EXPECT_TRUE(canvas->getDrawList().empty());
}

TEST_F(RenderTextureTest, NestedTargetsAndChildrenOfVisitedNodes) {
    writePng("dot.png", 3, 3);
    RenderTexture* outer = RenderTexture::create(30, 30);
    RenderTexture* inner = RenderTexture::create(30, 30);
    Sprite* parent = Sprite::create("dot.png");
    parent->setPosition(10, 10);
    // Scaled by 2, the 3 by 3 picture spans 6, so its corner lies 3 from the centre: (7, 7), where
    // the child's position (0, 0) ends up.
    parent->setScale(2);
    Sprite* child = Sprite::create("dot.png");
    child->setPosition(0, 0);
    parent->addChild(child);

    outer->begin();
    inner->begin();
    // Goes to the inner target alone. Once that has ended, the outer one is current again and
    // takes the second visit, so each list holds two entries, parent and child.
    parent->visit(Renderer::getCurrent(), AffineTransform::IDENTITY);
    inner->end();
    parent->visit(Renderer::getCurrent(), AffineTransform::IDENTITY);
    outer->end();

    ASSERT_EQ(inner->getDrawList().size(), 2u);
    EXPECT_EQ(outer->getDrawList().size(), 2u);
    // The child's origin is the parent's bottom-left corner, scaled by 2 about the parent's centre.
    EXPECT_EQ(inner->getDrawList()[1].position, Vec2(10 - 3 + 0, 10 - 3 + 0));
    // A side of zero gives null instead of an empty canvas.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}
