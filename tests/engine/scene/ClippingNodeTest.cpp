/*
 * Checks that a stencil, which is not an ordinary child, still follows its clipping node: it runs,
 * pauses and leaves with it, and swapping it moves the running state to the new one.
 */
#include "engine/scene/ClippingNode.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/base/RefPtr.h"

using engine::ClippingNode;
using engine::Node;

using ClippingNodeTest = engine::testing::EngineTest;

TEST_F(ClippingNodeTest, TheStencilEntersAndLeavesWithTheClippingNode) {
    engine::RefPtr<Node> stencil = Node::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setInverted(false);
    clip->setAlphaThreshold(0.5f);
    EXPECT_EQ(clip->getStencil(), stencil);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.5f);

    int ticks = 0;
    stencil->schedule([&](float) { ++ticks; }, "tick");
    scene_->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    step(3);
    EXPECT_EQ(ticks, 3);

    // This reference keeps the clipping node alive between its removal and the second addChild.
    engine::RefPtr<ClippingNode> keep(clip);
    clip->removeFromParentAndCleanup(false);
    EXPECT_FALSE(stencil->isRunning());
    step(3);
    // Removed without cleanup, the timer stays registered but is paused, so three more steps add
    // no tick.
    EXPECT_EQ(ticks, 3);

    scene_->addChild(clip);
    Node* other = Node::create();
    clip->setStencil(other);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(other->isRunning());
    clip->removeFromParent();  // with cleanup: the stencil's timers go too
    EXPECT_FALSE(other->isRunning());
}
