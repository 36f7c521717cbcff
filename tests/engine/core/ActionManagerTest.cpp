#include "engine/core/ActionManager.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "LifeCounter.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/RefPtr.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

class ActionManagerTest : public EngineTest {
protected:
    ActionManager* manager() { return director()->getActionManager(); }
};

}  // namespace

TEST_F(ActionManagerTest, StartsStepsStopsOnceAndDropsADoneAction) {
    auto* node = Node::create();
    scene_->addChild(node);
    RefPtr<ProbeAction> action = ProbeAction::create(0.1f);
    node->runAction(action);
    EXPECT_EQ(action->starts, 1);
    EXPECT_EQ(action->getTarget(), node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(5);
    EXPECT_EQ(action->steps, 5);
    EXPECT_EQ(action->stops, 0);
    step(1);
    EXPECT_EQ(action->stops, 1);
    EXPECT_EQ(action->getTarget(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(action->getReferenceCount(), 1u) << "only this test holds it now";
    step(3);
    EXPECT_EQ(action->steps, 6);
}

TEST_F(ActionManagerTest, ActionThatRemovesItsTargetMidStepIsSafe) {
    LifeCounts counts;
    auto* node = CountedNode::create(&counts);
    scene_->addChild(node);
    node->runAction(ProbeAction::create(1.0f, [](ProbeAction* a) { a->getTarget()->removeFromParent(); }));
    node->runAction(ProbeAction::create(1.0f));
    step(1);
    EXPECT_EQ(counts.destroyed, 1) << "removal with cleanup stopped its actions; it died with the frame";
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionMayStopItselfAndItsSiblingsMidStep) {
    auto* node = Node::create();
    scene_->addChild(node);
    RefPtr<ProbeAction> later = ProbeAction::create(1.0f);
    RefPtr<ProbeAction> stopper = ProbeAction::create(1.0f, [&](ProbeAction* self) {
        self->getTarget()->stopAction(later);
        self->getTarget()->stopAction(self);
    });
    node->runAction(stopper);
    node->runAction(later);
    step(2);
    EXPECT_EQ(stopper->steps, 1);
    EXPECT_EQ(later->steps, 0);
    EXPECT_EQ(stopper->stops, 0) << "removal does not call stop()";
}

TEST_F(ActionManagerTest, ActionAddedDuringAStepFirstStepsNextFrame) {
    auto* node = Node::create();
    scene_->addChild(node);
    RefPtr<ProbeAction> added = ProbeAction::create(1.0f);
    node->runAction(ProbeAction::create(1.0f, [&](ProbeAction* self) {
        if (self->steps == 1) self->getTarget()->runAction(added);
    }));
    step(1);
    EXPECT_EQ(added->starts, 1);
    EXPECT_EQ(added->steps, 0);
    step(1);
    EXPECT_EQ(added->steps, 1);
}

TEST_F(ActionManagerTest, TagsFindAndRemoveActions) {
    auto* node = Node::create();
    scene_->addChild(node);
    auto tagged = [&](int tag) {
        auto* action = ProbeAction::create(1.0f);
        action->setTag(tag);
        return node->runAction(action);
    };
    Action* first7 = tagged(7);
    tagged(7);
    tagged(8);
    EXPECT_EQ(node->getActionByTag(7), first7);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_NE(node->getActionByTag(7), nullptr);
    tagged(7);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(99), nullptr);
}

TEST_F(ActionManagerTest, PausedTargetDoesNotStepAndResumesWhereItWas) {
    auto* node = Node::create();
    scene_->addChild(node);
    RefPtr<ProbeAction> action = ProbeAction::create(1.0f);
    node->runAction(action);
    step(3);
    node->pause();
    step(10);
    EXPECT_EQ(action->steps, 3);
    node->resume();
    step(1);
    EXPECT_EQ(action->steps, 4);
}

TEST_F(ActionManagerTest, TargetWithActionsStaysAliveUntilItsActionsEnd) {
    LifeCounts counts;
    auto* node = CountedNode::create(&counts);
    scene_->addChild(node);
    node->runAction(ProbeAction::create(0.05f));
    node->removeFromParentAndCleanup(false);  // actions kept; the node is no longer running
    node->resume();                           // let them step off the scene
    step(1);
    EXPECT_EQ(counts.destroyed, 0) << "the manager holds it while it has actions";
    step(3);
    EXPECT_EQ(counts.destroyed, 1);
}

// A target may run actions in two managers at once: each finds, steps and drops only its own,
// whichever of them took the target first.
TEST_F(ActionManagerTest, ATargetOfTwoManagersKeepsTheirActionsApart) {
    RefPtr<ActionManager> other(new ActionManager());
    other->release();  // the RefPtr holds the one reference
    for (bool directorFirst : {true, false}) {
        SCOPED_TRACE(directorFirst ? "the director's manager first" : "the other manager first");
        auto* node = Node::create();
        scene_->addChild(node);
        RefPtr<ProbeAction> own = ProbeAction::create(1.0f);
        RefPtr<ProbeAction> foreign = ProbeAction::create(1.0f);
        own->setTag(1);
        foreign->setTag(2);
        if (directorFirst) node->runAction(own);
        other->addAction(foreign, node, false);
        if (!directorFirst) node->runAction(own);

        EXPECT_EQ(manager()->getNumberOfRunningActionsInTarget(node), 1u);
        EXPECT_EQ(other->getNumberOfRunningActionsInTarget(node), 1u);
        EXPECT_EQ(manager()->getActionByTag(2, node), nullptr);
        EXPECT_EQ(other->getActionByTag(2, node), foreign.get());
        step(2);
        other->update(Director::DEFAULT_FRAME);
        EXPECT_EQ(own->steps, 2);
        EXPECT_EQ(foreign->steps, 1);

        other->removeAllActionsFromTarget(node);
        EXPECT_EQ(other->getNumberOfRunningActionsInTarget(node), 0u);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        step(1);
        EXPECT_EQ(own->steps, 3);
        // The target gets actions in the other manager again once it has none there.
        other->addAction(foreign, node, false);
        node->stopAllActions();
        EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
        other->update(Director::DEFAULT_FRAME);
        EXPECT_EQ(foreign->steps, 2);
        other->removeAllActions();
        node->removeFromParent();
    }
}

// Targets step in the order they got their first action, not in an order of their addresses.
TEST_F(ActionManagerTest, TargetsStepInTheOrderTheyGotActionsWhateverTheirAddresses) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 40; ++i) {
        nodes.push_back(Node::create());
        scene_->addChild(nodes.back());
    }
    std::sort(nodes.begin(), nodes.end(), std::greater<>());  // the highest address first
    std::vector<Node*> stepped;
    for (Node* node : nodes) node->runAction(CallFunc::create([&stepped, node] { stepped.push_back(node); }));
    step(1);
    EXPECT_EQ(stepped, nodes);
}

// The actions of a target are walked in place: removing one the walk has passed must not make it
// skip the next.
TEST_F(ActionManagerTest, RemovingAnEarlierSiblingMidStepKeepsTheRestOfTheFrame) {
    auto* node = Node::create();
    scene_->addChild(node);
    RefPtr<ProbeAction> first = ProbeAction::create(1.0f);
    RefPtr<ProbeAction> remover = ProbeAction::create(1.0f, [&](ProbeAction* self) {
        if (self->steps == 1) self->getTarget()->stopAction(first);
    });
    RefPtr<ProbeAction> last = ProbeAction::create(1.0f);
    node->runAction(first);
    node->runAction(remover);
    node->runAction(last);
    step(1);
    EXPECT_EQ(first->steps, 1);
    EXPECT_EQ(remover->steps, 1);
    EXPECT_EQ(last->steps, 1);
    step(1);
    EXPECT_EQ(first->steps, 1);
    EXPECT_EQ(last->steps, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
}

// A target that lost all its actions leaves its storage for later targets, without its state.
// Emptied targets are gathered up in batches: all the paused ones lose their actions before any
// later target comes, so the later ones take their storage over.
TEST_F(ActionManagerTest, ATargetThatGetsActionsLaterIsNotPausedByAnEarlierOne) {
    constexpr int kTargets = 40;
    std::vector<Node*> paused;
    for (int i = 0; i < kTargets; ++i) {
        paused.push_back(Node::create());
        scene_->addChild(paused.back());
        paused.back()->runAction(ProbeAction::create(1.0f));
    }
    for (Node* node : paused) {
        node->pause();
        node->stopAllActions();
    }
    step(1);
    std::vector<RefPtr<ProbeAction>> actions;
    for (int i = 0; i < kTargets; ++i) {
        auto* later = Node::create();
        scene_->addChild(later);
        actions.emplace_back(ProbeAction::create(1.0f));
        later->runAction(actions.back());
    }
    step(2);
    for (const auto& action : actions) EXPECT_EQ(action->steps, 2);
}

namespace {

// An action that counts its deaths and runs a hook on its second step (its first one after the
// frame that made it, so the manager holds the only reference).
class MortalAction : public Action {
public:
    static MortalAction* create(LifeCounts* counts, std::function<void(MortalAction*)> hook) {
        auto* action = new MortalAction(counts, std::move(hook));
        action->autorelease();
        return action;
    }
    ~MortalAction() override { ++counts_->destroyed; }
    Action* clone() const override { return nullptr; }
    bool isDone() const override { return false; }
    void step(float) override {
        if (++steps_ == 2) hook_(this);
    }

private:
    MortalAction(LifeCounts* counts, std::function<void(MortalAction*)> hook) : counts_(counts), hook_(std::move(hook)) {}

    LifeCounts* counts_;
    std::function<void(MortalAction*)> hook_;
    int steps_ = 0;
};

// Asks to rest for `rest` steps after each step it makes; notes its steps and catch-ups.
class RestingProbe : public Action {
public:
    RestingProbe(std::vector<std::string>& log, uint32_t rest, std::string name = "")
        : log_(log), rest_(rest), name_(std::move(name)) {
        autorelease();
    }
    Action* clone() const override { return new RestingProbe(log_, rest_, name_); }
    bool isDone() const override { return false; }
    void step(float dt) override {
        log_.push_back(name_ + "step " + std::to_string(int(dt * 1000)));
        restFor(rest_);
    }
    void catchUp(uint32_t steps, float dt) override {
        log_.push_back(name_ + "catch up " + std::to_string(steps) + " of " + std::to_string(int(dt * 1000)));
    }

private:
    std::vector<std::string>& log_;
    uint32_t rest_;
    std::string name_;
};

}  // namespace

// However an action is let go during its own step (by itself, twice over, or by another action
// in a pass run from inside that step), it lives until the step is over and dies once, then.
TEST_F(ActionManagerTest, AnActionLetGoDuringItsStepLivesUntilTheStepEnds) {
    struct Case {
        const char* name;
        std::function<void(MortalAction* self, Node* other)> letGo;
    };
    const Case cases[] = {
        {"stops itself", [](MortalAction* self, Node*) { self->getTarget()->stopAction(self); }},
        {"stops all of its target",
         [](MortalAction* self, Node*) {
             self->getTarget()->stopAllActions();
         }},
        {"stopped, run again and stopped again",
         [](MortalAction* self, Node*) {
             Node* target = self->getTarget();
             target->stopAction(self);
             target->runAction(self);
             target->stopAction(self);
         }},
        {"stopped in a nested pass",
         [](MortalAction* self, Node* other) {
             other->runAction(CallFunc::create([self] { self->getOriginalTarget()->stopAction(self); }));
             director()->getActionManager()->update(0.0f);  // steps the new action at once
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeCounts counts;
        int deadAtStepEnd = -1;
        auto* node = Node::create();
        auto* other = Node::create();
        scene_->addChild(node);
        scene_->addChild(other);
        node->runAction(MortalAction::create(&counts, [&](MortalAction* self) {
            c.letGo(self, other);
            deadAtStepEnd = counts.destroyed;
        }));
        step(2);
        EXPECT_EQ(deadAtStepEnd, 0);
        EXPECT_EQ(counts.destroyed, 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        node->removeFromParent();
        other->removeFromParent();
    }
}

// A resting action keeps its place among the targets; its held steps reach it in one catch-up
// before its next step: when the rest is over, when the frame time changes, or when it is woken.
// Paused frames are not held steps.
TEST_F(ActionManagerTest, ARestingActionGetsItsHeldStepsBeforeItsNextStepInItsPlace) {
    std::vector<std::string> log;
    auto* resting = Node::create();
    auto* other = Node::create();
    scene_->addChild(resting);
    scene_->addChild(other);
    auto* probe = new RestingProbe(log, 3);
    resting->runAction(probe);
    other->runAction(ProbeAction::create(100.0f, [&](ProbeAction*) { log.push_back("other"); }));

    step(5, 0.01f);  // a step, three held, then the catch-up and a step before the other target
    EXPECT_EQ(log, (std::vector<std::string>{"step 10", "other", "other", "other", "other", "catch up 3 of 10",
                                             "step 10", "other"}));
    log.clear();
    step(1, 0.01f);  // held
    step(1, 0.02f);  // another frame time ends the rest
    EXPECT_EQ(log, (std::vector<std::string>{"other", "catch up 1 of 10", "step 20", "other"}));
    log.clear();
    resting->pause();
    step(4, 0.02f);
    resting->resume();
    step(2, 0.02f);  // the paused frames do not count: the rest still has one step to hold
    EXPECT_EQ(log, (std::vector<std::string>{"other", "other", "other", "other", "other", "other"}));
    log.clear();
    manager()->wakeAction(probe);
    EXPECT_EQ(log, (std::vector<std::string>{"catch up 2 of 20"}));
    step(1, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"catch up 2 of 20", "step 20", "other"}));
}

// A target whose actions all rest is passed over as a whole; each of its actions still gets
// exactly its own held steps, also when another action joins it, one leaves it, or the frame time
// changes while it rests.
TEST_F(ActionManagerTest, ActionsRestingTogetherOnATargetEachKeepTheirOwnCount) {
    std::vector<std::string> log;
    auto* target = Node::create();
    auto* other = Node::create();
    scene_->addChild(target);
    scene_->addChild(other);
    auto* shortRest = new RestingProbe(log, 2, "a ");
    target->runAction(shortRest);
    target->runAction(new RestingProbe(log, 3, "b "));
    target->runAction(new RestingProbe(log, 7, "c "));
    other->runAction(ProbeAction::create(100.0f, [&](ProbeAction*) { log.push_back("|"); }));

    step(9, 0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a step 10", "b step 10", "c step 10", "|", "|", "|",
                                             "a catch up 2 of 10", "a step 10", "|", "b catch up 3 of 10",
                                             "b step 10", "|", "|", "a catch up 2 of 10", "a step 10", "|", "|",
                                             "b catch up 3 of 10", "b step 10", "c catch up 7 of 10", "c step 10",
                                             "|"}));
    log.clear();
    step(1, 0.01f);
    target->stopAction(shortRest);
    step(1, 0.02f);  // another frame time wakes what is left
    EXPECT_EQ(log, (std::vector<std::string>{"a catch up 2 of 10", "a step 10", "|", "b catch up 1 of 10",
                                             "b step 20", "c catch up 1 of 10", "c step 20", "|"}));
    log.clear();
    step(1, 0.02f);
    target->runAction(ProbeAction::create(100.0f, [&](ProbeAction*) { log.push_back("new"); }));
    step(3, 0.02f);  // the newcomer steps at once; the others hold on
    EXPECT_EQ(log, (std::vector<std::string>{"|", "new", "|", "new", "|", "b catch up 3 of 20", "b step 20", "new",
                                             "|"}));
}

// A target that sleeps through its rest still counts exactly the passes that came to its place:
// paused or woken in the middle of a pass, by a target before or after it, or in a pass run from
// inside a step.
TEST_F(ActionManagerTest, ASleepingTargetCountsThePassesThatReachedItsPlace) {
    std::vector<std::string> log;
    auto* before = Node::create();
    auto* middle = Node::create();
    auto* after = Node::create();
    scene_->addChild(before);
    scene_->addChild(middle);
    scene_->addChild(after);
    before->runAction(new RestingProbe(log, 5, "before "));
    middle->runAction(ProbeAction::create(100.0f, [&](ProbeAction* self) {
        log.push_back("|");
        if (self->steps == 3) {
            before->pause();
            after->pause();
        } else if (self->steps == 10) {
            manager()->update(0.01f);
        }
    }));
    after->runAction(new RestingProbe(log, 5, "after "));

    step(4, 0.01f);  // the pause comes after the pass reached the first target, before the last
    before->resume();
    after->resume();
    step(12, 0.01f);  // the tenth step of the middle target runs a pass of its own
    EXPECT_EQ(log, (std::vector<std::string>{
                       "before step 10", "|", "after step 10", "|", "|", "|", "|", "|", "|",
                       "before catch up 5 of 10", "before step 10", "|", "|", "after catch up 5 of 10",
                       "after step 10", "|", "|", "|", "|", "before catch up 5 of 10", "before step 10", "|",
                       "|", "after catch up 5 of 10", "after step 10", "|", "|"}));
}

// Gathering up emptied targets moves the later ones to new places: a target asleep there stays
// asleep, and one awake stays awake, each with its own count of held steps.
TEST_F(ActionManagerTest, TargetsMovedByTheGatheringUpOfEmptiedOnesKeepSleepingOrSteppingAsBefore) {
    constexpr int kEmptied = 20;  // enough to be gathered up at once
    std::vector<std::string> log;
    std::vector<Node*> emptied;
    for (int i = 0; i < kEmptied; ++i) {
        emptied.push_back(Node::create());
        scene_->addChild(emptied.back());
        emptied.back()->runAction(ProbeAction::create(100.0f));
    }
    auto* sleeper = Node::create();
    auto* stepper = Node::create();
    scene_->addChild(sleeper);
    scene_->addChild(stepper);
    sleeper->runAction(new RestingProbe(log, 4, "sleeper "));
    stepper->runAction(ProbeAction::create(100.0f, [&](ProbeAction*) { log.push_back("|"); }));

    step(2, 0.01f);  // the sleeper steps, then sleeps
    for (Node* node : emptied) node->stopAllActions();
    step(5, 0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"sleeper step 10", "|", "|", "|", "|", "|",
                                             "sleeper catch up 4 of 10", "sleeper step 10", "|", "|"}));
}
