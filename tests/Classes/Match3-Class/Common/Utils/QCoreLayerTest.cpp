/*
 * Reads QCoreLayer trees from JSON layouts and checks member binding, typed lookups, timeline
 * playback, back key handling and the exit callback. Each test gets fresh layout files from the
 * fixture, and outer() reads the main one, which nests a second QCoreLayer, and adds it to the
 * scene. Playback then moves on only through step(), at 60 steps a second, so the durations in the
 * layouts translate directly into step counts. Callbacks write to the fixture's counters and exits
 * list, or to locals that must outlive them.
 */
#include "Match3-Class/Common/Utils/QCoreLayer.h"

#include <gtest/gtest.h>

#include "Classes/App-Class/ReportLogCapture.h"
#include "Classes/Common/Widgets/LayoutFilesTest.h"
#include "Common/Engine/QuorLayoutParticleSystemQuad.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

// A bare root with one long timeline: "spin" lasts 1.0 s and so outlasts both timelines of the
// outer file.
const char* kInner = R"({"class": "QCoreLayer"})";
const char* kInnerTimelines = R"([{"name": "spin", "duration": 1.0}])";

// Five children share four member names, because "spBg" appears twice: first on a Sprite, then on
// a plain Node. Their different node names and types show which one was kept. "nd_move" alone has
// keyframes, going from x 0 to 100 during "in".
const char* kOuter = R"({
  "class": "QCoreLayer",
  "children": [
    {"class": "Sprite", "member": "spBg", "name": "first"},
    {"class": "Label", "member": "lbTitle"},
    {"class": "Node", "member": "spBg", "name": "second"},
    {"class": "Node", "member": "nd_move",
     "keyframes": {"in": {"position": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [100, 0]}]}}},
    {"class": "LayoutFile", "member": "inner", "properties": [{"name": "file", "type": "file", "value": "lyInner"}]}
  ]
})";
// At 60 steps a second "in" takes 30 steps and "out" takes 15.
const char* kOuterTimelines = R"([{"name": "in", "duration": 0.5}, {"name": "out", "duration": 0.25}])";

}  // namespace

class QCoreLayerTest : public LayoutFilesTest {
protected:
    void SetUp() override {
        LayoutFilesTest::SetUp();
        writeFile("lyInner.ccbi", layout(kInner, kInnerTimelines));
        writeFile("lyOuter.ccbi", layout(kOuter, kOuterTimelines));
    }

    // The outer layer, read and added to the running scene.
    QCoreLayer* outer() {
        QCoreLayer* layer = QCoreLayer::Layer("lyOuter");
        // A failed read is passed on as null, so the calling test can report it.
        if (layer) scene_->addChild(layer);
        return layer;
    }

    int calls = 0;
    int otherCalls = 0;
    std::vector<std::string> exits;
};

TEST_F(QCoreLayerTest, LayerReadsTheFileWithItsManagersAndName) {
    // The counter is static and may start above zero, so the test compares differences.
    const uint32_t before = QCoreLayer::_count;
    QCoreLayer* layer = outer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(QCoreLayer::_count, before + 2);  // the file's root and the nested root
    EXPECT_EQ(layer->getLayoutName(), "lyOuter");
    ASSERT_NE(layer->getAnimManager(), nullptr);
    EXPECT_EQ(layer->getAnimManager()->getRootNode(), layer);

    layer->removeFromParent();
    // Removal need not destroy an autoreleased layer at once; a step lets the pending references
    // go before the count is read.
    step();
    EXPECT_EQ(QCoreLayer::_count, before);
}

TEST_F(QCoreLayerTest, AMissingFileOrAnotherRootClassGivesNullAndALogLine) {
    writeFile("lyPlain.ccbi", layout(R"({"class": "Layer"})"));
    engine::CapturingLog log;
    // Three different causes end alike, with null and one log line each: no such file, a root of
    // another class, and a root that does not fit the requested type.
    EXPECT_EQ(QCoreLayer::Layer("lyNowhere"), nullptr);
    EXPECT_EQ(QCoreLayer::Layer("lyPlain"), nullptr);
    EXPECT_EQ(QCoreBtn::Layer("lyOuter"), nullptr);  // a layer, but no button
    EXPECT_EQ(log.count("gives no layer"), 3u);
}

TEST_F(QCoreLayerTest, ADefaultLoaderAddedAfterAReadServesTheNextRead) {
    writeFile("lyExtra.ccbi", layout(R"({"class": "QCoreLayer", "children": [{"class": "LateExtra", "name": "late"}]})"));
    engine::CapturingLog log;
    // An unknown child class does not fail the read: the layer is still returned and the gap is
    // logged.
    ASSERT_NE(QCoreLayer::Layer("lyExtra"), nullptr);
    EXPECT_EQ(log.count("no loader for the class \"LateExtra\""), 1u);
    engine::NodeLoaderLibrary::addDefaultLoader("LateExtra", [] { return engine::NodeLoader::create(); });
    ASSERT_NE(QCoreLayer::Layer("lyExtra"), nullptr);
    // The log counts from the start of the test, so a total that stays at 1 means the second read
    // added no line.
    EXPECT_EQ(log.count("no loader for the class \"LateExtra\""), 1u) << "the new default reads it";
}

TEST_F(QCoreLayerTest, TheFirstNodeBoundUnderANameKeepsIt) {
    QCoreLayer* layer = outer();
    ASSERT_NE(layer->getByName("spBg"), nullptr);
    EXPECT_EQ(layer->getByName("spBg")->getName(), "first");

    auto* extra = engine::Node::create();
    layer->addChild(extra);
    // True means that the binding was dealt with, not that the node was stored, so a caller cannot
    // use the answer to tell whether its node is the member.
    EXPECT_TRUE(layer->onAssignLayoutMember(layer, "spBg", extra));  // answered, not kept
    EXPECT_EQ(layer->getByName("spBg")->getName(), "first");
    // A binding meant for another target is refused, and so is the layer as a member of itself.
    EXPECT_FALSE(layer->onAssignLayoutMember(scene_, "other", extra));
    EXPECT_FALSE(layer->onAssignLayoutMember(layer, "self", layer));
    EXPECT_FALSE(layer->onAssignLayoutMember(layer, "", extra));
    EXPECT_FALSE(layer->hasChileByName("other"));
    EXPECT_FALSE(layer->hasChileByName("self"));
    // These are "spBg", "lbTitle", "nd_move" and "inner"; the attempts above added nothing.
    EXPECT_EQ(layer->getMembers().size(), 4u);
}

TEST_F(QCoreLayerTest, TypedLookupsCheckTheType) {
    QCoreLayer* layer = outer();
    auto* particle = QuorLayoutParticleSystemQuad::create();
    layer->addChild(particle);
    layer->onAssignLayoutMember(layer, "ps", particle);

    // This holds because the Sprite was bound before the plain Node of the same name.
    EXPECT_NE(layer->getSprite("spBg"), nullptr);
    // A member of the wrong type gives null, just like a missing name, so callers that must tell
    // the two apart need hasChileByName().
    EXPECT_EQ(layer->getLabel("spBg"), nullptr);
    EXPECT_NE(layer->getLabel("lbTitle"), nullptr);
    EXPECT_EQ(layer->getSprite("lbTitle"), nullptr);
    EXPECT_NE(layer->getCoreLayer("inner"), nullptr);
    EXPECT_EQ(layer->getCoreBtn("inner"), nullptr);
    EXPECT_EQ(layer->getCoreLayer("spBg"), nullptr);
    EXPECT_EQ(layer->getQuorLayoutParticle("ps"), particle);
    EXPECT_EQ(layer->getParticle("ps"), nullptr) << "a layout emitter is not the engine's emitter";
    EXPECT_EQ(layer->getParticle("spBg"), nullptr);
    EXPECT_EQ(layer->getByName("missing"), nullptr);
    EXPECT_EQ(layer->getSprite("missing"), nullptr);
    EXPECT_TRUE(layer->hasChileByName("nd_move"));
}

TEST_F(QCoreLayerTest, ANestedLayerPlaysOnItsOwnManager) {
    QCoreLayer* layer = outer();
    QCoreLayer* inner = layer->getCoreLayer("inner");
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(inner->getAnimManager(), nullptr);
    EXPECT_NE(inner->getAnimManager(), layer->getAnimManager());
    EXPECT_FLOAT_EQ(inner->iAnimTime("spin"), 1.0f);
    // Lookups do not reach into the nested file: an unknown timeline has a length of 0.
    EXPECT_FLOAT_EQ(layer->iAnimTime("spin"), 0.0f);

    inner->iPlayAnim("spin");
    layer->iPlayAnim("in");
    EXPECT_EQ(played(), (std::vector<std::string>{"lyInner.ccbi:spin", "lyOuter.ccbi:in"}));
    // Thirty steps are 0.5 s, the whole of "in" but only half of "spin".
    step(30);  // "in" is over; "spin" runs on
    EXPECT_EQ(inner->getAnimManager()->getRunningTimelineName(), "spin");
}

TEST_F(QCoreLayerTest, PlayingReportsTheFileAndTimesTheTimeline) {
    QCoreLayer* layer = outer();
    ReportLogCapture log;
    float elapsed = 0;
    layer->iPlayAnim("in", [&](float dt) { elapsed = dt, ++calls; }, "afterIn");
    // The report carries the file name with its extension, unlike getLayoutName(), which gives
    // "lyOuter".
    EXPECT_EQ(log.lines, (std::vector<std::string>{"QCoreLayer::iPlayAnim:lyOuter.ccbi"}));
    EXPECT_FLOAT_EQ(layer->iAnimTime("in"), 0.5f);
    EXPECT_FLOAT_EQ(layer->iAnimTime("nope"), 0.0f);
    // 29 steps are about 0.483 s, so the callback is not due before the next one, at 0.5 s.
    step(29);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    // The time is summed from 30 float steps, hence the tolerance.
    EXPECT_NEAR(elapsed, 0.5f, 1e-4);
}

TEST_F(QCoreLayerTest, PlayOnceWithoutDelayAddsNoTimerNode) {
    QCoreLayer* layer = outer();
    const size_t children = layer->getChildrenCount();
    layer->iPlayAnim1("out", [this] { ++calls; }, false, false, 0, true);
    // With a delay of 0 the timeline starts inside the call, so no child is needed to wait.
    EXPECT_EQ(layer->getChildrenCount(), children);
    EXPECT_EQ(played().size(), 1u);
    step(15);
    EXPECT_EQ(calls, 1);
    // Twice the length of "out" passes without a second call.
    step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(QCoreLayerTest, ADelayedPlayWaitsOnATimerChild) {
    engine::RefPtr<QCoreLayer> layer(outer());  // outlives its removal
    const size_t children = layer->getChildrenCount();
    // The third argument asks for removal after the timeline, and 0.5f is the wait before it
    // starts. The wait lives on a child node, which code that counts children will see until the
    // play begins.
    layer->iPlayAnim1("out", [this] { ++calls; }, true, false, 0.5f, true);
    EXPECT_EQ(layer->getChildrenCount(), children + 1);
    step(29);
    EXPECT_TRUE(played().empty());
    // The 30th step completes the 0.5 s: the timeline starts and the timer child goes away in the
    // same step.
    step();
    EXPECT_EQ(played().size(), 1u);
    EXPECT_EQ(layer->getChildrenCount(), children);
    step(15);  // "out" lasts 0.25 s; remove-after takes the layer away
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(QCoreLayerTest, ASecondPlayReplacesThePendingCallback) {
    QCoreLayer* layer = outer();
    layer->iPlayAnim1("in", [this] { ++calls; }, false, false, 0, true);
    step(10);
    layer->iPlayAnim1("in", [this] { ++otherCalls; }, false, false, 0, true);
    // The first wait began at step 0 and ends at step 30, which is 10 + 20. It calls whatever
    // callback is stored then, so the second one runs 10 steps before its own timeline is over.
    step(20);  // the first wait ends and calls the callback pending now
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(otherCalls, 1);
    // The second wait ends at step 40 and finds nothing left to call.
    step(30);
    EXPECT_EQ(otherCalls, 1);
}

TEST_F(QCoreLayerTest, PlayOnceRemovesTheLayerOnlyWhenItsOwnTimelineCompletes) {
    engine::RefPtr<QCoreLayer> layer(outer());
    layer->iPlayAnimOnce("out");
    // This replaces "out" before it can complete, but the removal stays pending under that name.
    layer->iPlayAnim("in");
    // 31 steps are one more than "in" needs, which leaves room for rounding.
    step(31);  // "in" completed
    EXPECT_EQ(layer->getParent(), scene_);
    layer->iPlayAnim("out");
    step(16);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(QCoreLayerTest, ALaterCompletionCallbackCancelsTheRemoval) {
    QCoreLayer* layer = outer();
    std::vector<std::string> completed;
    layer->iPlayAnimOnce("out");
    // The removal and this callback share one slot, so registering here drops the removal and the
    // layer stays in the scene.
    layer->registerCompletedAniCallBack([&completed](const std::string& name) { completed.push_back(name); });
    step(16);
    EXPECT_EQ(layer->getParent(), scene_);
    EXPECT_EQ(completed, (std::vector<std::string>{"out"}));
    // The callback refers to a local vector, so it is cleared before that vector goes out of
    // scope.
    layer->registerCompletedAniCallBack(nullptr);
}

TEST_F(QCoreLayerTest, ACompletionCallbackStaysUnlessItRegistersAnotherWhileItRuns) {
    QCoreLayer* layer = outer();
    std::vector<std::string> completed;
    layer->registerCompletedAniCallBack([&](const std::string& name) {
        completed.push_back(name);
        // The switch happens during the call for "in". The first "out" still reaches this
        // callback, and the last one reaches its replacement.
        if (name == "in")
            layer->registerCompletedAniCallBack([&](const std::string& next) { completed.push_back("then " + next); });
    });
    layer->iPlayAnim("out");
    step(16);
    layer->iPlayAnim("in");
    step(31);
    layer->iPlayAnim("out");
    step(16);
    EXPECT_EQ(completed, (std::vector<std::string>{"out", "in", "then out"}));
    layer->registerCompletedAniCallBack(nullptr);
}

TEST_F(QCoreLayerTest, NodeActionOfAMemberReplaysItsTrackWithTheOffset) {
    QCoreLayer* layer = outer();
    // The action is not tied to "nd_move" and can run on another node. The offset is added to the
    // track's positions: x ends at 100 + 10 and y at 0 + 20.
    engine::Action* action = layer->getNodeAniByName("in", "nd_move", Vec2(10, 20));
    ASSERT_NE(action, nullptr);
    auto* other = engine::Node::create();
    scene_->addChild(other);
    other->runAction(action);
    step(30);
    EXPECT_NEAR(other->getPositionX(), 110.0f, 1e-3);
    EXPECT_NEAR(other->getPositionY(), 20.0f, 1e-3);
    EXPECT_EQ(layer->getNodeAniByName("in", "missing", Vec2()), nullptr);
    // A member without keyframes gives null, as an unknown name does, so the result needs a check
    // before it is run.
    EXPECT_EQ(layer->getNodeAniByName("in", "spBg", Vec2()), nullptr);  // no tracks
}

TEST_F(QCoreLayerTest, AnimationSpeedReachesTheManager) {
    QCoreLayer* layer = outer();
    layer->setAnimationSpeed(2);
    EXPECT_EQ(layer->getAnimManager()->getAnimationSpeed(), 2);
}

namespace {

// A popup that reacts to the first back press only.
class BackKeyLayer : public QCoreLayer {
public:
    static BackKeyLayer* create() { return engine::createAutoreleased<BackKeyLayer>(); }
    // The flag is still false during the first call and true during the second, so it is set after
    // the handler has run.
    void onKeyBack() override { seen.push_back(isBackKeyHandled()); }
    std::vector<bool> seen;
};

}  // namespace

TEST_F(QCoreLayerTest, TheBackKeyIsConsumedAndFlagged) {
    int reachedBelow = 0;
    auto* below = engine::EventListenerKeyboard::create();
    below->onKeyReleased = [&](engine::EventKeyboard::KeyCode, engine::Event*) { ++reachedBelow; };
    // Priority 1 places this listener behind the layer's own, so it counts the keys that the layer
    // lets through.
    dispatcher()->addEventListenerWithFixedPriority(below, 1);

    QCoreLayer* plain = outer();  // does not override onKeyBack
    plain->setKeyboardEnabled(true);
    dispatcher()->pressBackKey();
    EXPECT_TRUE(plain->isBackKeyHandled());
    EXPECT_EQ(reachedBelow, 0);

    // Taken out first, since this layer would consume the back key as well.
    plain->removeFromParent();
    BackKeyLayer* popup = BackKeyLayer::create();
    scene_->addChild(popup);
    popup->setKeyboardEnabled(true);
    dispatcher()->pressBackKey();
    dispatcher()->pressBackKey();
    dispatcher()->keyReleased(engine::EventKeyboard::KeyCode::KEY_A);  // other keys pass
    EXPECT_EQ(popup->seen, (std::vector<bool>{false, true}));
    // The one key that got through is KEY_A; the second back press was consumed although the popup
    // had already handled the first.
    EXPECT_EQ(reachedBelow, 1);
    // The listener belongs to no node and refers to a local counter, so it must be removed by
    // hand.
    dispatcher()->removeEventListener(below);
}

// The exit callback runs on every exit of the layer; a callback that sets another one, or none,
// on its layer while it runs leaves that in place.
TEST_F(QCoreLayerTest, TheExitCallbackStaysForLaterExitsUnlessItSetsAnotherOrNone) {
    // The layer leaves the scene repeatedly, and this reference keeps it alive in between.
    engine::RefPtr<QCoreLayer> layer(outer());
    ASSERT_NE(layer.get(), nullptr);
    auto exitTwice = [&] {
        for (int i = 0; i < 2; ++i) {
            // The first round finds the layer in the scene already; later rounds have to add it
            // again before it can exit.
            if (layer->getParent() == nullptr) scene_->addChild(layer.get());
            layer->removeFromParent();
        }
    };
    layer->setCbOnExit([this](const std::string& name, QCoreLayer*) { exits.push_back(name); });
    exitTwice();
    EXPECT_EQ(exits, (std::vector<std::string>{"lyOuter", "lyOuter"}));

    exits.clear();
    layer->setCbOnExit([this](const std::string&, QCoreLayer* self) {
        exits.push_back("once");
        // Clearing from inside the running callback takes effect from the next exit on, so two
        // exits record one "once".
        self->setCbOnExit(nullptr);
    });
    exitTwice();
    EXPECT_EQ(exits, (std::vector<std::string>{"once"}));

    exits.clear();
    layer->setCbOnExit([this](const std::string&, QCoreLayer* self) {
        exits.push_back("first");
        // The replacement is not called for the exit in progress; it gets the second one.
        self->setCbOnExit([this](const std::string&, QCoreLayer*) { exits.push_back("then"); });
    });
    exitTwice();
    EXPECT_EQ(exits, (std::vector<std::string>{"first", "then"}));
}

TEST_F(QCoreLayerTest, ChangeToOtherParentKeepsActionsAndSkipsTheExitCallback) {
    QCoreLayer* layer = outer();
    layer->setCbOnExit([this](const std::string& name, QCoreLayer*) { exits.push_back(name); });
    auto* target = engine::Node::create();
    scene_->addChild(target);
    layer->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    step(30);

    // Half of the move, 30 units, is done at this point. An ordinary removal would report an exit,
    // whereas this change of parent must stay silent and let the action go on to 60.
    layer->changeToOtherParent(target);
    EXPECT_EQ(layer->getParent(), target);
    EXPECT_TRUE(exits.empty());
    step(30);
    EXPECT_NEAR(layer->getPositionX(), 60.0f, 1e-3);  // the move went on

    layer->removeFromParent();
    EXPECT_EQ(exits, (std::vector<std::string>{"lyOuter"}));
}
