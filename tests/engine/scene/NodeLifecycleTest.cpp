// Scene entry and exit, cleanup, and the lifetime of nodes that remove themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "LifeCounter.h"
#include "engine/base/RefPtr.h"
#include "engine/core/ActionManager.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/scene/Node.h"

using namespace engine;
using namespace engine::testing;

namespace {

class NodeLifecycleTest : public EngineTest {
protected:
    std::vector<std::string> journal;  // outlives the scene, which dies in TearDown
};

// Records its entry and exit hooks in a shared journal.
class JournalNode : public Node {
public:
    // The node is autoreleased: unless something retains it or adds it to a parent, it is gone at
    // the end of the frame.
    static JournalNode* create(std::vector<std::string>* journal, std::string name) {
        return createAutoreleased<JournalNode>(journal, std::move(name));
    }
    JournalNode(std::vector<std::string>* journal, std::string name) : journal_(journal) { setName(std::move(name)); }
    // The base call comes first and lets the children enter, so a parent's line follows those of
    // its children.
    void onEnter() override {
        Node::onEnter();
        journal_->push_back("enter " + getName());
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        journal_->push_back("finish " + getName());
    }
    // Written before the base call, which takes the children out, so a parent's line comes ahead
    // of its children's, the reverse of entry. cleanup() keeps the same order.
    void onExit() override {
        journal_->push_back("exit " + getName());
        Node::onExit();
    }
    void cleanup() override {
        journal_->push_back("cleanup " + getName());
        Node::cleanup();
    }

private:
    // Borrowed, not owned: the node writes through this pointer up to its cleanup, so the vector
    // has to live at least that long.
    std::vector<std::string>* journal_;
};

// Calls a hook after entering.
class HookNode : public JournalNode {
public:
    static HookNode* create(std::vector<std::string>* journal, std::string name, std::function<void()> hook) {
        return createAutoreleased<HookNode>(journal, std::move(name), std::move(hook));
    }
    HookNode(std::vector<std::string>* journal, std::string name, std::function<void()> hook)
        : JournalNode(journal, std::move(name)), hook_(std::move(hook)) {}
    // The hook runs once the node's own line is in the journal, while the parent is still walking
    // its children. That lets a test change the parent's list in the middle of the walk.
    void onEnter() override {
        JournalNode::onEnter();
        hook_();
    }

private:
    std::function<void()> hook_;
};

// Counts the frames in which it is updated. Nothing is counted until scheduleUpdate() has been
// called and the node is in the running scene.
class UpdateCounter : public Node {
public:
    static UpdateCounter* create() { return createAutoreleased<UpdateCounter>(); }
    void update(float dt) override {
        ++updates;
        total += dt;
    }
    int updates = 0;
    float total = 0;
};

}  // namespace

TEST_F(NodeLifecycleTest, EntryAndExitReachEveryDescendantOfAnAddedOrRemovedAncestor) {
    auto* root = JournalNode::create(&journal, "root");
    auto* child = JournalNode::create(&journal, "child");
    auto* grandchild = JournalNode::create(&journal, "grandchild");
    root->addChild(child);
    child->addChild(grandchild);
    EXPECT_TRUE(journal.empty()) << "nothing runs off the scene";

    // Adding the root makes two complete walks, both children first: the whole subtree enters
    // before the first finish hook runs.
    scene_->addChild(root);
    EXPECT_TRUE(grandchild->isRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"enter grandchild", "enter child", "enter root", "finish grandchild",
                                                 "finish child", "finish root"}));
    journal.clear();
    // Removal also makes two walks, both parent first: every node has exited before the first
    // cleanup.
    root->removeFromParent();
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"exit root", "exit child", "exit grandchild", "cleanup root",
                                                 "cleanup child", "cleanup grandchild"}));
}

TEST_F(NodeLifecycleTest, NodeDiesAtItsLastReferenceAndARemovedChildAtTheEndOfTheFrame) {
    LifeCounts counts;
    auto* kept = CountedNode::create(&counts);
    // create() leaves only the pool's reference, which goes at the end of the frame. This extra
    // one keeps the node alive through step().
    kept->retain();
    step();
    EXPECT_EQ(counts.alive, 1);
    kept->release();
    EXPECT_EQ(counts.destroyed, 1) << "released for the last time: gone at once";

    auto* child = CountedNode::create(&counts);
    scene_->addChild(child);
    step();
    child->removeFromParent();
    // The 1 comes from the first node, since both nodes share one LifeCounts. The child follows in
    // the next step and makes it 2.
    EXPECT_EQ(counts.destroyed, 1) << "the parent's reference went to the pool";
    step();
    EXPECT_EQ(counts.destroyed, 2);
}

TEST_F(NodeLifecycleTest, NodeThatRemovesItselfInsideItsOwnTimerIsSafe) {
    LifeCounts counts;
    auto* node = CountedNode::create(&counts);
    scene_->addChild(node);
    bool ranToTheEnd = false;
    node->scheduleOnce(
        [node, &ranToTheEnd](float) {
            node->removeFromParent();
            // Still alive until the frame ends: touching it here is fine.
            ranToTheEnd = node->getParent() == nullptr && !node->isScheduled("removeSelf");
        },
        0.1f, "removeSelf");
    // With a second timer on the node, the removal has to drop more than the timer that is
    // running. The timer count of 0 below covers both.
    node->schedule([](float) {}, 0.0f, "another timer of the same node");
    // Six frames of 1/60 s add up to the 0.1 s delay, and by the end of the last one the removed
    // node has to be destroyed.
    step(6);
    EXPECT_TRUE(ranToTheEnd);
    EXPECT_EQ(counts.destroyed, 1);
    EXPECT_EQ(scheduler()->timerCount(), 0u);
}

TEST_F(NodeLifecycleTest, NodeThatRemovesItselfInsideItsOwnActionIsSafe) {
    LifeCounts counts;
    auto* node = CountedNode::create(&counts);
    scene_->addChild(node);
    node->runAction(ProbeAction::create(1.0f, [](ProbeAction* self) {
        // The action removes its target on its second step, far short of its 1 s duration, so it
        // stops because of the removal and not because it ran out.
        if (self->steps == 2) self->getTarget()->removeFromParent();
    }));
    step(3);
    EXPECT_EQ(counts.destroyed, 1);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeLifecycleTest, NodeThatRemovesItselfInsideItsOwnEventCallbackIsSafe) {
    LifeCounts counts;
    auto* node = CountedNode::create(&counts);
    scene_->addChild(node);
    int calls = 0;
    auto* listener = EventListenerCustom::create("EVENT_CHECK_REMOVE_PET", [node, &calls](EventCustom*) {
        ++calls;
        node->removeFromParent();
    });
    // The listener is tied to the node, so it goes away with the node and needs no removal of its
    // own.
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    step();
    dispatcher()->dispatchCustomEvent("EVENT_CHECK_REMOVE_PET");
    step();
    EXPECT_EQ(counts.destroyed, 1);
    EXPECT_EQ(dispatcher()->listenerCount(), 0u) << "its destructor removed the listener";
    // With the listener gone, this dispatch reaches nobody and the count stays at 1.
    dispatcher()->dispatchCustomEvent("EVENT_CHECK_REMOVE_PET");
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeLifecycleTest, RemovalWithoutCleanupThenReAddingResumesActionsAndTimers) {
    auto* node = UpdateCounter::create();
    auto* other = Node::create();
    scene_->addChild(node);
    scene_->addChild(other);
    // Held by a RefPtr because its steps are still read after the cleanup has taken the action off
    // the node.
    RefPtr<ProbeAction> action = ProbeAction::create(10.0f);
    node->runAction(action);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    node->scheduleUpdate();
    step(2);

    // Moving a node to another parent, the way a pooled layer changes parent.
    node->retain();
    // The reference taken above keeps the node alive for three frames without a parent. Passing
    // false leaves its timer, update and action in place but paused: the counts stay at 2 while it
    // is away and go on to 4 in the two frames after it is added again.
    node->removeFromParentAndCleanup(false);
    step(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(node->updates, 2);
    EXPECT_EQ(action->steps, 2);
    other->addChild(node);
    // The new parent holds the node by now, so the reference taken for the move can go.
    node->release();
    step(2);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(node->updates, 4);
    EXPECT_EQ(action->steps, 4);

    // With cleanup they are gone for good, even after a re-add.
    node->retain();
    node->removeFromParent();
    other->addChild(node);
    node->release();
    step(2);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(action->steps, 4);
    EXPECT_EQ(node->updates, 4);
}

TEST_F(NodeLifecycleTest, NodeOffTheRunningSceneDoesNotTick) {
    // There are two ways to be off the scene: this node has no parent at all, while underDetached
    // has a parent that is not in the scene itself. The two nodes without a parent are retained so
    // that they survive the steps.
    auto* loose = UpdateCounter::create();
    loose->retain();
    auto* detachedParent = Node::create();
    detachedParent->retain();
    auto* underDetached = UpdateCounter::create();
    detachedParent->addChild(underDetached);
    int ticks = 0;
    for (UpdateCounter* node : {loose, underDetached}) {
        node->scheduleUpdate();
        node->scheduleOnce([&](float) { ++ticks; }, 0.0f, "once");
        node->runAction(ProbeAction::create(1.0f, [&](ProbeAction*) { ++ticks; }));
    }
    step(5);
    EXPECT_EQ(loose->updates + underDetached->updates, 0);
    EXPECT_EQ(ticks, 0);

    scene_->addChild(detachedParent);
    // One frame is enough for both: the one-shot has no delay, and the action takes its first
    // step.
    step(1);
    EXPECT_EQ(underDetached->updates, 1);
    EXPECT_EQ(ticks, 2) << "its one-shot and its action";
    EXPECT_EQ(loose->updates, 0);
    loose->release();
    detachedParent->release();
}

TEST_F(NodeLifecycleTest, ChildAddedToARunningParentEntersAndInheritsTheRunningState) {
    auto* child = JournalNode::create(&journal, "late");
    int fired = 0;
    child->scheduleOnce([&](float) { ++fired; }, 0.0f, "before adding");
    // The scene is already running, so addChild() itself runs both entry hooks and the node counts
    // as running before the next step.
    scene_->addChild(child);
    EXPECT_TRUE(child->isRunning());
    step();
    EXPECT_EQ(fired, 1) << "a timer made off the scene starts when the node enters";
    EXPECT_EQ(journal, (std::vector<std::string>{"enter late", "finish late"}));
}

TEST_F(NodeLifecycleTest, HookThatAddsAndRemovesSiblingsMidWalkLeavesEveryOtherChildWalkedOnce) {
    auto* root = JournalNode::create(&journal, "root");
    auto* late = JournalNode::create(&journal, "late");
    auto* lateChild = JournalNode::create(&journal, "lateChild");
    late->addChild(lateChild);
    // Enough children that the nested walk over them needs more room than the walks before it.
    for (int i = 0; i < 2000; ++i) late->addChild(Node::create());
    auto* removed = JournalNode::create(&journal, "removed");
    // The hook captures the locals by reference. It fires inside the addChild() call on the scene
    // below, while they are still in scope.
    auto* first = HookNode::create(&journal, "first", [&] {
        root->addChild(late);
        root->removeChild(removed);
    });
    auto* second = JournalNode::create(&journal, "second");
    root->addChild(first);
    root->addChild(second);
    root->addChild(removed);

    scene_->addChild(root);
    // late enters once, inside the hook's addChild(), and the outer walk does not enter it again.
    // Its finish hook does run twice, first from that addChild() and then from root's own finish
    // walk. removed is taken out before the walk gets to it, so it has exit and cleanup lines but
    // no enter line.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "enter first", "enter lateChild", "enter late", "finish lateChild", "finish late",
                           "exit removed", "cleanup removed", "enter second", "enter root",
                           // The finish walk starts after the hook: it sees the added child, not the removed one.
                           "finish first", "finish second", "finish lateChild", "finish late", "finish root"}));
    EXPECT_TRUE(late->isRunning());
    EXPECT_FALSE(removed->isRunning());
}
