/*
 * Checks what reaches the renderer: which commands a frame holds, in what order, and with which
 * positions. The director visits the running scene during a step and records its visible drawing
 * nodes; a command added by hand afterwards joins that same frame. The second test looks at the
 * shapes kept by a DrawNode and at the command it gives when visited directly.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "TempAssets.h"
#include "engine/render/CustomCommand.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

using engine::Renderer;
using engine::Sprite;
using engine::Vec2;

using RendererTest = TempAssets;

TEST_F(RendererTest, TheDirectorVisitsTheRunningSceneIntoTheAttachedRenderer) {
    writePng("a.png", 6, 6);
    auto* scene = runScene();
    Renderer renderer;
    engine::Director::getInstance()->setRenderer(&renderer);

    auto* board = engine::Node::create();
    board->setPosition(100, 200);
    scene->addChild(board);
    Sprite* low = Sprite::create("a.png");
    low->setName("low");
    low->setPosition(10, 0);
    Sprite* high = Sprite::create("a.png");
    high->setName("high");
    // Global order outranks the order in the tree: this sprite is added first but drawn last.
    high->setGlobalZOrder(5);
    Sprite* behind = Sprite::create("a.png");
    behind->setName("behind");
    board->addChild(high);
    board->addChild(low);
    // The local order of -1 puts it before its siblings although it is added after them.
    board->addChild(behind, -1);
    Sprite* hidden = Sprite::create("a.png");
    hidden->setVisible(false);
    board->addChild(hidden);

    std::vector<std::string> ran;
    engine::CustomCommand pass;
    pass.func = [&] { ran.push_back("pass"); };

    step();
    // The global order of -1 sorts the pass before the sprites at 0, even though it is added last.
    pass.init(-1);
    renderer.addCommand(&pass);  // joins the frame just visited
    const auto& frame = renderer.getFrame();
    // Three visible sprites and the pass make four. The hidden sprite and the plain nodes add
    // nothing.
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_EQ(frame[0].type, engine::RenderCommand::Type::CUSTOM_COMMAND);
    EXPECT_EQ(frame[1].nodeName, "behind");
    EXPECT_EQ(frame[2].nodeName, "low");
    // Positions are recorded in world space: (100, 200) of the board plus (10, 0).
    EXPECT_EQ(frame[2].position, Vec2(110, 200));
    EXPECT_EQ(frame[3].nodeName, "high");
    EXPECT_EQ(ran, std::vector<std::string>{"pass"});

    step();
    // A new step starts an empty frame, so the pass is gone unless it is added again.
    EXPECT_EQ(renderer.getFrame().size(), 3u);
    EXPECT_EQ(renderer.getRenderedFrameCount(), 2u);
}

TEST_F(RendererTest, DrawNodesRecordTheirShapesAndColours) {
    auto* bg = engine::DrawNode::create();
    const engine::Color4F dark(57 / 255.0f, 86 / 255.0f, 111 / 255.0f, 224 / 255.0f);
    bg->drawSolidRect(Vec2(0, 0), Vec2(810, 900), dark);
    const Vec2 triangle[] = {{0, 0}, {10, 0}, {5, 8}};
    bg->drawPolygon(triangle, 3, engine::Color4F::RED, 1.5f, engine::Color4F::WHITE);

    const auto& shapes = bg->getShapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].kind, engine::DrawNode::Shape::Kind::SOLID_RECT);
    // Two opposite corners are expanded to four points, starting at the first corner and going
    // along the bottom edge.
    EXPECT_EQ(shapes[0].points, (std::vector<Vec2>{{0, 0}, {810, 0}, {810, 900}, {0, 900}}));
    EXPECT_EQ(shapes[0].fillColor, dark);
    EXPECT_EQ(shapes[1].points.size(), 3u);
    EXPECT_EQ(shapes[1].borderWidth, 1.5f);
    EXPECT_EQ(shapes[1].borderColor, engine::Color4F::WHITE);

    Renderer renderer;
    bg->visit(&renderer, engine::AffineTransform::IDENTITY);
    // Both shapes travel in a single command.
    EXPECT_EQ(renderer.getFrame().size(), 1u);
    bg->clear();
    EXPECT_TRUE(bg->getShapes().empty());
}
