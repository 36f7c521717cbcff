/*
 * Pins down what a node promises to scene code: the order and lookup of its children, conversions
 * between local and world space, bounding boxes, cascading opacity and colour, and the ownership
 * of a user object. Many of the tests build a small loose tree, change it and read the result at
 * once, without a running scene. A frame is stepped only where a lifetime is checked, because the
 * end of the frame is what drops autoreleased references.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "LifeCounter.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

using namespace engine;
using namespace engine::testing;

namespace {

class NodeTest : public EngineTest {};

// Lists the children in their stored order, which is the draw order, so that one comparison covers
// the whole list.
std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> result;
    for (const Node* child : parent->getChildren()) result.push_back(child->getName());
    return result;
}

// Rotating by 90 degrees in floating point leaves small remainders, so each component is compared
// within 0.001.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

}  // namespace

TEST_F(NodeTest, ChildrenKeepDrawOrderByLocalZThenArrival) {
    auto* parent = Node::create();
    parent->addChild(Node::create(), 5, "a");
    parent->addChild(Node::create(), -1, "b");
    parent->addChild(Node::create(), 5, "c");
    parent->addChild(Node::create(), 0, "d");
    // Lower z comes first and equal z keeps the order of arrival: b at -1, d at 0, then a and c,
    // both at 5.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "d", "a", "c"}));
    // Re-ordering to the same z puts the node after its equals.
    parent->getChildByName("a")->setLocalZOrder(5);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
    parent->getChildByName("b")->setLocalZOrder(9);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "c", "a", "b"}));
    EXPECT_EQ(parent->getChildByName("b")->getLocalZOrder(), 9);
}

TEST_F(NodeTest, LookupByTagAndNameAndRemovalOneAtATime) {
    auto* parent = Node::create();
    auto* first = Node::create();
    parent->addChild(first, 0, 1987);
    parent->addChild(Node::create(), 0, 1987);
    parent->addChild(Node::create(), 0, "named");
    // Two children share this tag, and the lookup gives the one that was added first.
    EXPECT_EQ(parent->getChildByTag(1987), first);
    EXPECT_EQ(parent->getChildByName("named")->getName(), "named");
    EXPECT_EQ(parent->getChildByTag(5), nullptr);
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);
    // Takes away only one of the two matches; the other can still be found by the same tag.
    parent->removeChildByTag(1987);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_NE(parent->getChildByTag(1987), nullptr);
    // No frame has ended since the removal, so the pool still holds the node and it can be read.
    EXPECT_EQ(first->getParent(), nullptr);
    parent->removeChildByTag(1987);
    parent->removeChildByTag(1987);  // none left: a no-op
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// Every change of a node's list of children gives it a stamp no node had before; looking at the
// list, or a refused change, leaves the stamp as it is.
TEST_F(NodeTest, TheChildrenStampMovesOnEveryChangeOfTheList) {
    auto* parent = Node::create();
    auto* other = Node::create();
    EXPECT_EQ(parent->getChildrenStamp(), 0u);
    // Collects the stamps of both nodes, starting with the 0 of an unchanged node, because a stamp
    // has to be new among all nodes and not just within one.
    std::vector<uint64_t> seen{0};
    auto moved = [&](const char* change) {
        const uint64_t stamp = parent->getChildrenStamp();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), stamp), 0) << change << ": the stamp did not move on";
        seen.push_back(stamp);
    };
    auto* a = Node::create();
    parent->addChild(a, 1);
    moved("add");
    other->addChild(Node::create());
    // The other node's change uses up a stamp too. Recording it makes the next check fail if the
    // parent were given the same value.
    seen.push_back(other->getChildrenStamp());
    parent->addChild(Node::create(), 0);
    moved("add before");
    a->setLocalZOrder(-1);
    moved("re-order");
    parent->addChild(a);  // refused: it has a parent
    // The last entry is the parent's own stamp, pushed by the moved() call just before, so
    // equality means that the refused add changed nothing.
    EXPECT_EQ(parent->getChildrenStamp(), seen.back());
    parent->removeChild(a);
    moved("remove");
    parent->removeChild(a);  // not a child any more
    EXPECT_EQ(parent->getChildrenStamp(), seen.back());
    parent->removeAllChildren();
    moved("remove all");
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    // Has to exist before the refused call, so that the message is captured.
    CapturingLog log;
    auto* a = Node::create();
    auto* b = Node::create();
    auto* child = Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("already has a parent"));
}

TEST_F(NodeTest, WorldConversionsFollowPositionAnchorScaleAndClockwiseRotation) {
    auto* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setPosition(10, 10);
    parent->addChild(child);
    scene_->addChild(parent);

    // The child's anchor (its centre) sits at its position in the parent.
    expectNear(child->convertToWorldSpace(Vec2(5, 10)), Vec2(120, 70));
    // The position (10, 10), scaled by 2 and shifted by (100, 50), gives (120, 70). The AR forms
    // measure from the anchor, so their (0, 0) is the (5, 10) of the plain forms, half of the 10
    // by 20 content size.
    expectNear(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(120, 70));
    expectNear(child->convertToNodeSpace(Vec2(120, 70)), Vec2(5, 10));
    expectNear(child->convertToNodeSpaceAR(Vec2(120, 70)), Vec2::ZERO);

    // Clockwise: the child's +x axis points down in the parent after 90 degrees.
    child->setRotation(90);
    Vec2 centre = child->convertToWorldSpaceAR(Vec2::ZERO);
    Vec2 right = child->convertToWorldSpaceAR(Vec2(1, 0));
    // One unit along the child's x axis is 2 long in the world because of the parent's scale, and
    // down is negative because y points up.
    expectNear(right - centre, Vec2(0, -2));
    // A round trip through both conversions, which shows that the inverse undoes the rotation as
    // well.
    expectNear(child->convertToNodeSpace(child->convertToWorldSpace(Vec2(3, 4))), Vec2(3, 4));

    // Mirrored on x.
    child->setRotation(0);
    child->setScaleX(-1);
    // The child's -1 times the parent's 2 gives -2 on x.
    expectNear(child->convertToWorldSpaceAR(Vec2(1, 0)) - child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(-2, 0));
}

TEST_F(NodeTest, BoundingBoxIsTheContentRectangleInTheParent) {
    auto* node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(100, 100);
    // The anchor is the centre, so the corner is (100, 100) less half of 40 by 20, which is (80,
    // 90).
    EXPECT_TRUE(node->getBoundingBox().equals(Rect(80, 90, 40, 20)));
    node->setScale(0.5f);
    EXPECT_TRUE(node->getBoundingBox().equals(Rect(90, 95, 20, 10)));
    node->setScale(1);
    node->setRotation(90);
    // A quarter turn swaps width and height around the same centre: 20 by 40, with its corner at
    // (90, 80).
    EXPECT_TRUE(node->getBoundingBox().equals(Rect(90, 80, 20, 40)));
}

TEST_F(NodeTest, LayersAndScenesSitAtTheirOriginWithTheWinSize) {
    auto* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), director()->getWinSize());
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    layer->setPosition(30, 40);
    scene_->addChild(layer);
    // With the anchor ignored, the position places the bottom-left corner, so local (0, 0) lands
    // exactly on (30, 40).
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(30, 40));
    expectNear(layer->convertToNodeSpace(Vec2(31, 42)), Vec2(1, 2));
    EXPECT_EQ(scene_->getNodeToWorldTransform(), AffineTransform::IDENTITY);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    auto* parent = Node::create();
    auto* child = Node::create();
    auto* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "no cascade yet";

    parent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is about 64.3, kept as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    // The flag belongs to the node that hands its value down: the child takes the parent's opacity
    // but passes nothing on until its own flag is set.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child does not cascade";
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setOpacity(0);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);
    // Cascading alters only the displayed value; the child's own opacity stays as it was set.
    EXPECT_EQ(child->getOpacity(), 128);

    auto* late = Node::create();
    child->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 0) << "a child added later inherits at once";

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(128, 255, 255));
    // Each channel is multiplied separately: 255 * 128 / 255 = 128, 0 * 255 / 255 = 0 and 128 *
    // 255 / 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));
}

TEST_F(NodeTest, UserObjectIsRetainedWhileSet) {
    LifeCounts counts;
    auto* node = Node::create();
    node->retain();
    // After the step has dropped the pool's reference, only the node's own reference keeps this
    // object alive. Clearing it therefore destroys the object at once, without another step.
    node->setUserObject(CountedNode::create(&counts));
    step();
    EXPECT_EQ(counts.destroyed, 0);
    node->setUserObject(nullptr);
    EXPECT_EQ(counts.destroyed, 1);
    node->release();
}

TEST_F(NodeTest, WorldRotationSumsTheAncestorsInRadians) {
    auto* grand = Node::create();
    auto* parent = Node::create();
    auto* child = Node::create();
    grand->addChild(parent);
    parent->addChild(child);
    grand->setRotation(90);
    parent->setRotation(-30);
    child->setRotation(30);
    // 90 - 30 + 30 is 90 degrees, or pi / 2. The parent stops at 90 - 30 = 60 degrees, or pi / 3,
    // since a child's rotation does not count for it.
    EXPECT_FLOAT_EQ(child->getWordRoation(), static_cast<float>(M_PI) / 2);
    EXPECT_FLOAT_EQ(parent->getWordRoation(), static_cast<float>(M_PI) / 3);
    EXPECT_FLOAT_EQ(Node::create()->getWordRoation(), 0);
}
