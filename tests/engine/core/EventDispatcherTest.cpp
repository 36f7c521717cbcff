#include "engine/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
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

class EventDispatcherTest : public EngineTest {
protected:
    EventListenerCustom* custom(const std::string& name, const std::string& label) {
        return EventListenerCustom::create(name, [this, label](EventCustom*) { journal.push_back(label); });
    }

    // A touch listener on a node that records its calls under the node's name.
    EventListenerTouchOneByOne* touchListener(Node* node, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        std::string name = node->getName();
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            journal.push_back("began " + name);
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back("moved " + name); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back("ended " + name); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back("cancelled " + name); };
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

TEST_F(EventDispatcherTest, CustomEventReachesFixedBelowThenSceneGraphThenFixedAboveWithItsData) {
    dispatcher()->addEventListenerWithFixedPriority(custom("EVENT_STAR_REACH", "fixed 2"), 2);
    dispatcher()->addEventListenerWithFixedPriority(custom("EVENT_STAR_REACH", "fixed 1"), 1);
    dispatcher()->addEventListenerWithFixedPriority(custom("EVENT_STAR_REACH", "fixed -1"), -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(custom("EVENT_STAR_REACH", "node"), named("n", scene_));
    dispatcher()->addEventListenerWithFixedPriority(custom("OTHER", "other"), 1);
    int stars = 0;
    dispatcher()->addCustomEventListener("EVENT_STAR_REACH",
                                         [&](EventCustom* e) { stars = *static_cast<int*>(e->getUserData()); });
    int three = 3;
    dispatcher()->dispatchCustomEvent("EVENT_STAR_REACH", &three);
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed -1", "node", "fixed 1", "fixed 2"}));
    EXPECT_EQ(stars, 3);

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
    dispatcher()->addCustomEventListener("E", [&](EventCustom*) { journal.push_back("second"); });
    dispatcher()->dispatchCustomEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
}

TEST_F(EventDispatcherTest, ListenersRemovedOrAddedDuringADispatchCauseNoFault) {
    EventListenerCustom* self = nullptr;
    EventListenerCustom* later = custom("EVENT_TUTORIAL_NEXTSTEP", "later (removed before its turn)");
    self = dispatcher()->addCustomEventListener("EVENT_TUTORIAL_NEXTSTEP", [&](EventCustom*) {
        journal.push_back("self");
        dispatcher()->removeEventListener(self);   // its own
        dispatcher()->removeEventListener(later);  // one still to come
        dispatcher()->addEventListenerWithFixedPriority(custom("EVENT_TUTORIAL_NEXTSTEP", "added"), 1);
    });
    dispatcher()->addEventListenerWithFixedPriority(later, 1);
    dispatcher()->dispatchCustomEvent("EVENT_TUTORIAL_NEXTSTEP");
    EXPECT_EQ(journal, (std::vector<std::string>{"self"}));
    dispatcher()->dispatchCustomEvent("EVENT_TUTORIAL_NEXTSTEP");
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "added"}));

    // Removing every listener of the event from inside it.
    dispatcher()->addCustomEventListener("EVENT_GRID_STABLE",
                                         [&](EventCustom*) { dispatcher()->removeCustomEventListeners("EVENT_GRID_STABLE"); });
    dispatcher()->addCustomEventListener("EVENT_GRID_STABLE", [&](EventCustom*) { journal.push_back("never"); });
    dispatcher()->dispatchCustomEvent("EVENT_GRID_STABLE");
    EXPECT_FALSE(dispatcher()->hasEventListener("EVENT_GRID_STABLE"));
    EXPECT_EQ(journal.back(), "added");
}

TEST_F(EventDispatcherTest, NodeListenerPausesOffTheSceneAndGoesWithItsNode) {
    auto* node = CountedNode::create(&counts);
    node->retain();
    scene_->addChild(node);
    dispatcher()->addEventListenerWithSceneGraphPriority(custom("event_renderer_recreated", "heard"), node);
    dispatcher()->dispatchCustomEvent("event_renderer_recreated");
    node->removeFromParentAndCleanup(false);
    dispatcher()->dispatchCustomEvent("event_renderer_recreated");
    scene_->addChild(node);
    dispatcher()->dispatchCustomEvent("event_renderer_recreated");
    EXPECT_EQ(journal, (std::vector<std::string>{"heard", "heard"}));
    node->removeFromParent();
    node->release();
    step();
    EXPECT_EQ(counts.destroyed, 1);
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
}

TEST_F(EventDispatcherTest, LockLayerAtZ100000SwallowsTouchesBeforeTheBoardBelow) {
    auto* board = named("board", scene_, 0);
    auto* boardTouch = named("lyTouch", board, 5);
    touchListener(boardTouch, true, true);
    auto* lock = Layer::create();
    lock->setName("lock");
    scene_->addChild(lock, 100000, 7);
    touchListener(lock, true, true);

    dispatcher()->touchBegan(1, Vec2(100, 100));
    dispatcher()->touchMoved(1, Vec2(110, 100));
    dispatcher()->touchEnded(1, Vec2(120, 100));
    EXPECT_EQ(journal, (std::vector<std::string>{"began lock", "moved lock", "ended lock"}));

    journal.clear();
    scene_->removeChildByTag(7);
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
    globalTop->setGlobalZOrder(10);
    for (Node* node : {low, high, highChild, belowParent, lateSameZ, globalTop}) touchListener(node, false, false);
    dispatcher()->touchBegan(1, Vec2::ZERO);
    EXPECT_EQ(journal, (std::vector<std::string>{"began globalTop", "began lateSameZ", "began highChild", "began high",
                                                 "began belowParent", "began low"}));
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
    EXPECT_EQ(journal, (std::vector<std::string>{"began top", "began middle", "began bottom", "moved top", "moved bottom",
                                                 "cancelled top", "cancelled bottom"}));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, TouchCarriesWorldLocationsAndTheViewFlipsY) {
    auto* node = named("n", scene_);
    Vec2 start, previous, location, delta, inView;
    int id = -1;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        id = t->getID();
        return true;
    };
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
    EXPECT_EQ(delta, Vec2(3, -4));
    EXPECT_EQ(inView, Vec2(18, director()->getWinSize().height - 21));
}

TEST_F(EventDispatcherTest, NodeThatRemovesItselfInsideItsTouchHandlerIsSafe) {
    auto* button = CountedNode::create(&counts);
    scene_->addChild(button);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [button](Touch*, Event*) { button->removeFromParent(); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    touchListener(named("below", scene_, -1), true, true);
    dispatcher()->tap(Vec2(1, 1));
    step();
    EXPECT_EQ(counts.destroyed, 1);
    dispatcher()->tap(Vec2(1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"began below", "ended below"}));
}

TEST_F(EventDispatcherTest, BackKeyReachesTheKeyboardListenerAndStoppingKeepsItFromOthers) {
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
    dispatcher()->addEventListenerWithFixedPriority(plain, -1);

    dispatcher()->pressBackKey();
    EXPECT_EQ(journal, (std::vector<std::string>{"pressed 6", "onKeyBack dialog"}));
    dialog->removeFromParent();
    dispatcher()->keyReleased(KeyCode::KEY_BACK);
    EXPECT_EQ(journal.back(), "onKeyBack under");
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_BACK), 6);
}
