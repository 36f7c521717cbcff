/*
 * Checks that a colour layer takes the colour and size it is given, and that one created without
 * arguments is as large as the director's win size.
 */
#include "engine/scene/LayerColor.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/core/Director.h"

using LayerColorTest = engine::testing::EngineTest;

TEST_F(LayerColorTest, KeepsItsColourAndTheGivenSizeOrElseTheWinSize) {
    engine::LayerColor* sized = engine::LayerColor::create(engine::Color4B(10, 20, 30, 40), 100, 80);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->getFillColor(), engine::Color4B(10, 20, 30, 40));
    EXPECT_EQ(sized->getContentSize(), engine::Size(100, 80));
    EXPECT_EQ(sized->getBoundingBox(), engine::Rect(0, 0, 100, 80)) << "placed at its origin like any layer";

    // No size is passed here, so the expected one is read from the director.
    engine::LayerColor* plain = engine::LayerColor::create();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize(), engine::Director::getInstance()->getWinSize());
}
