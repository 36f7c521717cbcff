/*
 * Checks that a GLView carries the context attributes set before its creation, and that its frame
 * size becomes the window size once the Director has it.
 */
#include "engine/core/GLView.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"

namespace {

class GLViewTest : public ::testing::Test {
protected:
    // The Director is a singleton, so a view left in it would reach the next test.
    void TearDown() override { engine::Director::getInstance()->reset(); }
};

TEST_F(GLViewTest, AViewTakesTheAttributesAskedForAndDrivesTheWindowSize) {
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    engine::GLContextAttrs attrs;
    attrs.depthBits = 16;
    engine::GLView::setGLContextAttrs(attrs);
    engine::GLView* view = engine::GLView::create("Marlowen");
    view->setFrameSize(1080, 2160);
    EXPECT_EQ(director->getWindowSize().width, 680) << "not the director's view yet";
    director->setOpenGLView(view);
    EXPECT_EQ(director->getOpenGLView(), view);
    EXPECT_EQ(view->getViewName(), "Marlowen");
    EXPECT_EQ(view->getContextAttrs().depthBits, 16);
    EXPECT_EQ(director->getWindowSize().height, 2160);
    view->setFrameSize(720, 1270);
    EXPECT_EQ(director->getWindowSize().width, 720);
    // Lets go of the view and also puts the static context attributes back to their defaults.
    director->reset();
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    EXPECT_EQ(engine::GLView::getGLContextAttrs(), engine::GLContextAttrs());
}

}  // namespace
