/*
 * Registers listeners on the engine's dispatcher, sends it custom events, touches and keys, and
 * compares the calls with an expected list. Handlers write labels into one journal shared by the
 * fixture, so a single vector comparison checks both who was called and in what order.
 * Fixed-priority listeners are ordered by number, node listeners by the draw order of the running
 * scene, topmost first. The random-tree test works that draw order out separately in
 * topmostFirst() and holds the dispatcher to it. Objects that leave the scene are checked for
 * destruction only after step().
 */
#include "engine/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestFixture.h"
#include "LifeCounter.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"

using namespace engine;
using namespace engine::testing;
using KeyCode = EventKeyboard::KeyCode;

namespace {

// The handlers made here hold the fixture's this and append to journal. A test with several phases
// clears journal between them or expects the accumulated list.
class EventDispatcherTest : public EngineTest {
protected:
    // Only creates the listener: the caller registers it, and so chooses between fixed and scene
    // graph priority. The label is copied into the handler.
    EventListenerCustom* custom(const std::string& name, const std::string& label) {
        return EventListenerCustom::create(name, [this, label](EventCustom*) { journal.push_back(label); });
    }

    // A touch listener on a node that records its calls under the node's name.
    EventListenerTouchOneByOne* touchListener(Node* node, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name is copied now, so a node must be named before it gets its listener; the
        // handlers then don't need the node itself.
        std::string name = node->getName();
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            journal.push_back("began " + name);
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back("moved " + name); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back("ended " + name); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back("cancelled " + name); };
        // Unlike custom(), this also registers, so the order of touchListener() calls is the order
        // of registration.
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    Node* named(const std::string& name, Node* parent, int z = 0) {
        auto* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    std::vector<std::string> journal;
    LifeCounts counts;
};

}  // namespace

// Registered as 2, 1, -1, node and called as -1, node, 1, 2: the priority decides, not the
// arrival. The listener for "OTHER" must stay silent.
TEST_F(EventDispatcherTest, CustomEventReachesFixedBelowThenSceneGraphThenFixedAboveWithItsData) {
    dispatcher()->addEventListenerWithFixedPriority(custom("EVENT_STAR_REACH", "fixed 2"), 2);
    dispatcher()->addEventListenerWithFixedPriority(custom("EVENT_STAR_REACH", "fixed 1"), 1);
    dispatcher()->addEventListenerWithFixedPriority(custom("EVENT_STAR_REACH", "fixed -1"), -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(custom("EVENT_STAR_REACH", "node"), named("n", scene_));
    dispatcher()->addEventListenerWithFixedPriority(custom("OTHER", "other"), 1);
    int stars = 0;
    // Writes to stars and not to the journal, so the order check is not affected by this
    // listener's place.
    dispatcher()->addCustomEventListener("EVENT_STAR_REACH",
                                         [&](EventCustom* e) { stars = *static_cast<int*>(e->getUserData()); });
    // The event carries only a pointer to this local; the handler reads it before
    // dispatchCustomEvent() returns.
    int three = 3;
    dispatcher()->dispatchCustomEvent("EVENT_STAR_REACH", &three);
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed -1", "node", "fixed 1", "fixed 2"}));
    EXPECT_EQ(stars, 3);

    // Priority 0 is refused for a fixed listener: a message is logged and nothing is registered
    // under "X". The log capture has to exist before the call.
    CapturingLog log;
    dispatcher()->addEventListenerWithFixedPriority(custom("X", "refused"), 0);
    EXPECT_TRUE(log.contains("reserved"));
    EXPECT_FALSE(dispatcher()->hasEventListener("X"));
}

TEST_F(EventDispatcherTest, StopPropagationEndsTheDispatch) {
    dispatcher()->addCustomEventListener("E", [&](EventCustom* e) {
        journal.push_back("first");
        e->stopPropagation();
    });
    // Registered the same way as the first, so it comes after it and is the one that the stop cuts
    // off.
    dispatcher()->addCustomEventListener("E", [&](EventCustom*) { journal.push_back("second"); });
    dispatcher()->dispatchCustomEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
}

TEST_F(EventDispatcherTest, ListenersRemovedOrAddedDuringADispatchCauseNoFault) {
    // Captured by reference and filled in by the registration below, which returns before any
    // dispatch can run the handler.
    EventListenerCustom* self = nullptr;
    EventListenerCustom* later = custom("EVENT_TUTORIAL_NEXTSTEP", "later (removed before its turn)");
    self = dispatcher()->addCustomEventListener("EVENT_TUTORIAL_NEXTSTEP", [&](EventCustom*) {
        journal.push_back("self");
        dispatcher()->removeEventListener(self);   // its own
        dispatcher()->removeEventListener(later);  // one still to come
        dispatcher()->addEventListenerWithFixedPriority(custom("EVENT_TUTORIAL_NEXTSTEP", "added"), 1);
    });
    // Registered after self, so its turn is still to come when self removes it.
    dispatcher()->addEventListenerWithFixedPriority(later, 1);
    dispatcher()->dispatchCustomEvent("EVENT_TUTORIAL_NEXTSTEP");
    EXPECT_EQ(journal, (std::vector<std::string>{"self"}));
    // The first dispatch left only the listener added from inside it, which was not called in that
    // dispatch; now it is heard alone.
    dispatcher()->dispatchCustomEvent("EVENT_TUTORIAL_NEXTSTEP");
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "added"}));

    // Removing every listener of the event from inside it.
    dispatcher()->addCustomEventListener("EVENT_GRID_STABLE",
                                         [&](EventCustom*) { dispatcher()->removeCustomEventListeners("EVENT_GRID_STABLE"); });
    dispatcher()->addCustomEventListener("EVENT_GRID_STABLE", [&](EventCustom*) { journal.push_back("never"); });
    dispatcher()->dispatchCustomEvent("EVENT_GRID_STABLE");
    EXPECT_FALSE(dispatcher()->hasEventListener("EVENT_GRID_STABLE"));
    // Still the entry from the dispatch before: had the second grid listener run after its
    // removal, "never" would be last.
    EXPECT_EQ(journal.back(), "added");
}

TEST_F(EventDispatcherTest, ListenersRemovedAnywhereOrRegisteredAgainLeaveTheOthersInOrder) {
    // Holds a reference to each listener, so that one can be registered again or inspected after
    // the dispatcher has let it go. Indices 0 to 4 are a to e, 5 to 7 are n1 to n3.
    std::vector<RefPtr<EventListenerCustom>> kept;
    for (const char* label : {"a", "b", "c", "d", "e"}) {
        kept.emplace_back(custom("E", label));
        // All five share one priority, which leaves the order of registration to decide among
        // them.
        dispatcher()->addEventListenerWithFixedPriority(kept.back().get(), 1);
    }
    Node* holder = named("holder", scene_);
    for (const char* label : {"n1", "n2", "n3"}) {
        kept.emplace_back(custom("E", label));
        dispatcher()->addEventListenerWithSceneGraphPriority(kept.back().get(), holder);
    }
    dispatcher()->removeEventListener(kept[1].get());  // b, from the middle
    dispatcher()->addEventListenerWithFixedPriority(kept[1].get(), 1);  // b again: now the latest
    dispatcher()->removeEventListener(kept[0].get());  // the first
    dispatcher()->removeEventListener(kept[4].get());  // e, the last fixed one
    dispatcher()->removeEventListener(kept[4].get());  // twice: nothing
    dispatcher()->removeEventListener(kept[6].get());  // n2, in the middle of its node's list
    dispatcher()->dispatchCustomEvent("E");
    // Node listeners come before the positive fixed ones: n1, n3 without n2. Of a b c d e, moving
    // b to the end and dropping a and e leaves c d b.
    EXPECT_EQ(journal, (std::vector<std::string>{"n1", "n3", "c", "d", "b"}));
    // Eight registered, b out and in again, then a, e and n2 out: 5. The second removal of e does
    // not count.
    EXPECT_EQ(dispatcher()->listenerCount(), 5u);

    journal.clear();
    // Takes n1 and n3 together, so the count goes from 5 to 3.
    dispatcher()->removeEventListenersForTarget(holder);
    dispatcher()->dispatchCustomEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"c", "d", "b"}));
    EXPECT_EQ(dispatcher()->listenerCount(), 3u);
    // n1 still exists through kept, but it must report itself unregistered and no longer point to
    // its node.
    EXPECT_FALSE(kept[5]->isRegistered());
    EXPECT_EQ(kept[5]->getAssociatedNode(), nullptr);
}

TEST_F(EventDispatcherTest, NodeListenerPausesOffTheSceneAndGoesWithItsNode) {
    auto* node = CountedNode::create(&counts);
    // The test's own reference keeps the node alive while it has no parent; release() below gives
    // it back.
    node->retain();
    scene_->addChild(node);
    dispatcher()->addEventListenerWithSceneGraphPriority(custom("event_renderer_recreated", "heard"), node);
    dispatcher()->dispatchCustomEvent("event_renderer_recreated");
    // Without cleanup the listener stays registered and is merely passed over while the node is
    // off the scene. Adding the node again is enough for it to hear the third dispatch, hence two
    // entries for three dispatches.
    node->removeFromParentAndCleanup(false);
    dispatcher()->dispatchCustomEvent("event_renderer_recreated");
    scene_->addChild(node);
    dispatcher()->dispatchCustomEvent("event_renderer_recreated");
    EXPECT_EQ(journal, (std::vector<std::string>{"heard", "heard"}));
    node->removeFromParent();
    node->release();
    // Run before the checks, so that the node is really destroyed; its listener must have gone
    // with it.
    step();
    EXPECT_EQ(counts.destroyed, 1);
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
}

TEST_F(EventDispatcherTest, LockLayerAtZ100000SwallowsTouchesBeforeTheBoardBelow) {
    auto* board = named("board", scene_, 0);
    // Its z of 5 counts only among the children of board. The lock competes with board itself,
    // 100000 against 0, and so lies above the whole branch.
    auto* boardTouch = named("lyTouch", board, 5);
    touchListener(boardTouch, true, true);
    auto* lock = Layer::create();
    lock->setName("lock");
    // 7 is the tag by which the layer is removed later.
    scene_->addChild(lock, 100000, 7);
    touchListener(lock, true, true);

    dispatcher()->touchBegan(1, Vec2(100, 100));
    dispatcher()->touchMoved(1, Vec2(110, 100));
    dispatcher()->touchEnded(1, Vec2(120, 100));
    // The lock claims and swallows, so lyTouch does not even get the began call, and the later
    // phases go to the claimer alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"began lock", "moved lock", "ended lock"}));

    journal.clear();
    scene_->removeChildByTag(7);
    // A tap is a began and an ended with no move between, and with the lock gone it reaches the
    // board.
    dispatcher()->tap(Vec2(5, 5));
    EXPECT_EQ(journal, (std::vector<std::string>{"began lyTouch", "ended lyTouch"}));
}

TEST_F(EventDispatcherTest, TouchesRouteTopmostFirstByGlobalZThenLocalZThenArrival) {
    auto* low = named("low", scene_, 1);
    auto* high = named("high", scene_, 2);
    auto* highChild = named("highChild", high, 0);
    auto* belowParent = named("belowParent", high, -1);  // drawn under its parent
    auto* lateSameZ = named("lateSameZ", scene_, 2);
    auto* globalTop = named("globalTop", low, 0);
    // Its parent is the lowest branch, so only the global z can bring it to the front.
    globalTop->setGlobalZOrder(10);
    // Nobody claims, so the touch is offered to every node and the journal shows the full order.
    // Drawn from the bottom: low, belowParent, high, highChild, lateSameZ, globalTop; the calls
    // are the reverse.
    for (Node* node : {low, high, highChild, belowParent, lateSameZ, globalTop}) touchListener(node, false, false);
    dispatcher()->touchBegan(1, Vec2::ZERO);
    EXPECT_EQ(journal, (std::vector<std::string>{"began globalTop", "began lateSameZ", "began highChild", "began high",
                                                 "began belowParent", "began low"}));
}

// The draw-order rule spelt out: visit the running scene (children with a negative z before their
// parent, the others after it), sort by global z keeping that order, call the topmost first;
// listeners of one node in order of registration. Nodes outside the scene are not called.
std::vector<std::string> topmostFirst(Scene* scene, const std::vector<std::pair<Node*, std::string>>& listeners) {
    std::vector<const Node*> drawOrder;
    // A lambda can't name itself, so it is handed to itself as the first argument in order to
    // recurse.
    auto visit = [&](auto&& self, const Node* node) -> void {
        const auto& children = node->getChildren();
        size_t i = 0;
        // Stops at the first child with z 0 or more, and the loop after the parent goes on from
        // the same i. This counts on the children being in ascending z.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) self(self, children[i]);
        drawOrder.push_back(node);
        for (; i < children.size(); ++i) self(self, children[i]);
    };
    visit(visit, scene);
    // The sort must be stable: nodes with equal global z, which is most of them, have to keep the
    // order of the visit.
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [](const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
    // Ranks start at 1 for the first drawn. A node outside the scene has no entry, and the count()
    // test below skips its listeners.
    std::map<const Node*, size_t> rank;
    for (size_t i = 0; i < drawOrder.size(); ++i) rank[drawOrder[i]] = i + 1;
    std::vector<std::pair<size_t, std::string>> called;
    for (const auto& [node, label] : listeners)
        if (rank.count(node)) called.emplace_back(rank[node], label);
    // Highest rank first, and stable for listeners of one node. With L0 on rank 1 and L1, L2 on
    // rank 3 the result is L1, L2, L0.
    std::stable_sort(called.begin(), called.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> labels;
    for (const auto& entry : called) labels.push_back(entry.second);
    return labels;
}

TEST_F(EventDispatcherTest, SceneGraphListenersAreCalledInDrawOrderInTreesOfEveryShape) {
    // A fixed seed, so that a failing round comes up again on the next run.
    std::mt19937 random(7);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        RefPtr<Node> outside(Node::create());  // a tree that is not in the running scene
        // The two roots take indices 0 and 1. Listeners and children may land on them, but the
        // changes below pick from 2 upwards and leave them alone.
        std::vector<Node*> nodes{scene_, outside.get()};
        for (int i = 0; i < 40; ++i) {
            // The parent is any node made so far, so trees come out deep, flat or mixed, in the
            // scene and outside it.
            Node* node = named("n" + std::to_string(i), nodes[pick(0, static_cast<int>(nodes.size()) - 1)], pick(-2, 2));
            if (pick(0, 4) == 0) node->setGlobalZOrder(static_cast<float>(pick(-1, 1)));
            nodes.push_back(node);
        }
        std::vector<std::pair<Node*, std::string>> listeners;
        auto listenOn = [&](Node* node) {
            const std::string label = "L" + std::to_string(listeners.size());
            EventListenerCustom* listener = custom("ORDER", label);
            dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
            listeners.emplace_back(node, label);
            return listener;
        };
        // added[i] and listeners[i] describe the same listener for the first 30 entries, which
        // lets one index remove it from both the dispatcher and the model.
        std::vector<EventListenerCustom*> added;
        for (int i = 0; i < 30; ++i) added.push_back(listenOn(nodes[pick(0, static_cast<int>(nodes.size()) - 1)]));
        dispatcher()->addEventListenerWithFixedPriority(custom("ORDER", "fixed -1"), -1);
        auto heard = [&] {
            journal.clear();
            dispatcher()->dispatchCustomEvent("ORDER");
            // The model knows only node listeners, so the fixed one is taken out before comparing.
            std::erase(journal, std::string("fixed -1"));
            return journal;
        };
        EXPECT_EQ(heard(), topmostFirst(scene_, listeners));

        // The order follows what changed since the last dispatch: the tree and the listeners.
        for (int i = 0; i < 6; ++i) {
            Node* node = nodes[pick(2, static_cast<int>(nodes.size()) - 1)];
            if (node->getParent()) node->setLocalZOrder(pick(-2, 2));
            nodes[pick(2, static_cast<int>(nodes.size()) - 1)]->setGlobalZOrder(static_cast<float>(pick(-1, 1)));
        }
        listenOn(named("late", nodes[pick(0, static_cast<int>(nodes.size()) - 1)], pick(-1, 1)));
        EXPECT_EQ(heard(), topmostFirst(scene_, listeners));
        const size_t gone = static_cast<size_t>(pick(0, static_cast<int>(added.size()) - 1));
        dispatcher()->removeEventListener(added[gone]);
        listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(gone));
        step();  // the removed listener is freed
        EXPECT_EQ(heard(), topmostFirst(scene_, listeners));

        // The scene is shared by the rounds. Listeners sitting on scene_ itself or at fixed
        // priority would survive the removal of the children, so they are removed by name.
        dispatcher()->removeCustomEventListeners("ORDER");
        scene_->removeAllChildren();
        outside->removeAllChildren();
    }
}

TEST_F(EventDispatcherTest, OnlyClaimersFollowATouchAndANonSwallowingClaimLetsItThrough) {
    auto* bottom = named("bottom", scene_, 0);
    auto* middle = named("middle", scene_, 1);
    auto* top = named("top", scene_, 2);
    touchListener(bottom, true, true);
    touchListener(middle, false, true);  // declines: swallowing does not matter
    touchListener(top, true, false);     // long-press style: claims but lets it through
    dispatcher()->touchBegan(3, Vec2(1, 1));
    dispatcher()->touchMoved(3, Vec2(2, 2));
    dispatcher()->touchCancelled(3, Vec2(2, 2));
    // Top claims without swallowing, middle declines, bottom claims: all three see the began, but
    // only top and bottom get the move and the cancel.
    EXPECT_EQ(journal, (std::vector<std::string>{"began top", "began middle", "began bottom", "moved top", "moved bottom",
                                                 "cancelled top", "cancelled bottom"}));
    // A cancel ends the touch just as an ended does, so none stays active.
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, TouchCarriesWorldLocationsAndTheViewFlipsY) {
    auto* node = named("n", scene_);
    Vec2 start, previous, location, delta, inView;
    int id = -1;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        id = t->getID();
        // Claiming is needed here, or the moves would not arrive.
        return true;
    };
    // Overwritten by each move, so the checks see the values of the second one.
    listener->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        location = t->getLocation();
        delta = t->getDelta();
        inView = t->getLocationInView();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    dispatcher()->touchBegan(4, Vec2(10, 20));
    dispatcher()->touchMoved(4, Vec2(15, 25));
    dispatcher()->touchMoved(4, Vec2(18, 21));
    EXPECT_EQ(id, 4);
    EXPECT_EQ(start, Vec2(10, 20));
    EXPECT_EQ(previous, Vec2(15, 25));
    EXPECT_EQ(location, Vec2(18, 21));
    // Measured from the previous move and not from the start: (18 - 15, 21 - 25).
    EXPECT_EQ(delta, Vec2(3, -4));
    // World y runs up and view y runs down, so 21 becomes the window height minus 21.
    EXPECT_EQ(inView, Vec2(18, director()->getWinSize().height - 21));
}

TEST_F(EventDispatcherTest, NodeThatRemovesItselfInsideItsTouchHandlerIsSafe) {
    auto* button = CountedNode::create(&counts);
    scene_->addChild(button);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    // Removes the node, and with it this listener, while the dispatcher is still delivering the
    // touch to it.
    listener->onTouchEnded = [button](Touch*, Event*) { button->removeFromParent(); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    touchListener(named("below", scene_, -1), true, true);
    dispatcher()->tap(Vec2(1, 1));
    step();
    EXPECT_EQ(counts.destroyed, 1);
    dispatcher()->tap(Vec2(1, 1));
    // The button swallowed the first tap, so both entries come from the second one, which finds
    // the button gone.
    EXPECT_EQ(journal, (std::vector<std::string>{"began below", "ended below"}));
}

TEST_F(EventDispatcherTest, BackKeyReachesTheKeyboardListenerAndStoppingKeepsItFromOthers) {
    // A local struct can't reach the fixture's members, so each layer gets a pointer to the
    // journal, to be set before any key arrives. Only the back key is stopped; other keys pass on.
    struct BackLayer : Layer {
        std::vector<std::string>* journal = nullptr;
        void onKeyReleased(KeyCode key, Event* event) override {
            if (key != KeyCode::KEY_BACK) return;
            journal->push_back("onKeyBack " + getName());
            event->stopPropagation();
        }
    };
    auto* under = createAutoreleased<BackLayer>();
    under->journal = &journal;
    under->setName("under");
    auto* dialog = createAutoreleased<BackLayer>();
    dialog->journal = &journal;
    dialog->setName("dialog");
    scene_->addChild(under, 0);
    scene_->addChild(dialog, 10);
    under->setKeyboardEnabled(true);
    dialog->setKeyboardEnabled(true);

    auto* plain = EventListenerKeyboard::create();
    plain->onKeyPressed = [&](KeyCode key, Event*) { journal.push_back("pressed " + std::to_string(int(key))); };
    // Runs ahead of the layers but handles only the press and stops nothing.
    dispatcher()->addEventListenerWithFixedPriority(plain, -1);

    dispatcher()->pressBackKey();
    // The back key is a press followed by a release. The dialog, at z 10, gets the release first
    // and stops it, so under hears nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"pressed 6", "onKeyBack dialog"}));
    dialog->removeFromParent();
    dispatcher()->keyReleased(KeyCode::KEY_BACK);
    EXPECT_EQ(journal.back(), "onKeyBack under");
    // Pins the number that the text "pressed 6" above relies on.
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_BACK), 6);
}
