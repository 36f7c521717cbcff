/*
 * Checks how interval actions count time and where they leave their node. A recording action
 * exposes the raw progress values, while a table of cases pairs real actions with the exact state
 * they must end in. That table is run twice, plain and then inside the easings, on a fresh node
 * for each run. Time passes only through frames(), and framesFor() turns a duration into the
 * number of frames after which the action must be finished.
 */
#include "engine/actions/ActionInterval.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionFixture.h"

namespace engine::test {
namespace {

// A game-style interval action that records the progress it is handed.
class RecordingAction : public ActionInterval {
public:
    // The action is autoreleased, so the caller does not delete it. The vector stays the caller's
    // and must outlive the run, because update() writes to it through the bare pointer.
    static RecordingAction* create(float duration, std::vector<float>* seen) {
        auto* action = new RecordingAction();
        action->initWithDuration(duration);
        action->seen_ = seen;
        action->autorelease();
        return action;
    }
    // A clone records into the same vector as its source.
    RecordingAction* clone() const override { return create(duration_, seen_); }
    // Leaves the node alone; the list of progress values is the only effect.
    void update(float t) override { seen_->push_back(t); }

private:
    std::vector<float>* seen_ = nullptr;
};

using ActionIntervalTest = ActionFixture;

TEST_F(ActionIntervalTest, ProgressStartsWithTheFirstFrameAndEndsOnExactlyOne) {
    // The lengths cover whole frame counts and awkward ones: 0.5 s is 30 frames, while 0.2333 s is
    // 13.998 and rounds up to 14.
    for (float duration : {0.5f, 1.0f / 12.0f, 0.2333f, 0.6666667f, 1.6f}) {
        SCOPED_TRACE(duration);
        std::vector<float> seen;
        node_->runAction(RecordingAction::create(duration, &seen));
        // The three extra frames would show up as surplus entries if a finished action were still
        // being updated.
        frames(framesFor(duration) + 3);
        // Has to be an ASSERT, since front() and back() below need a vector that is not empty.
        ASSERT_EQ(seen.size(), static_cast<size_t>(framesFor(duration)));
        // The first value already includes one frame, so no 0 is reported first: at 0.5 s it is
        // about 0.033.
        EXPECT_NEAR(seen.front(), kFrame / duration, 1e-4f);
        // Exactly 1 even where the frames overshoot: 14 frames last slightly longer than 0.2333 s,
        // and the progress must not pass the end.
        EXPECT_EQ(seen.back(), 1.0f);
        for (size_t i = 1; i < seen.size(); ++i) {
            EXPECT_GT(seen[i], seen[i - 1]);
            EXPECT_LE(seen[i], 1.0f);
        }
        EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionIntervalTest, ZeroAndNegativeDurationsEndOnTheNextFrame) {
    for (float duration : {0.0f, -0.004f}) {
        std::vector<float> seen;
        auto* action = RecordingAction::create(duration, &seen);
        // A negative length is stored as 0, not kept as given.
        EXPECT_EQ(action->getDuration(), 0.0f);
        node_->runAction(action);
        EXPECT_TRUE(seen.empty());  // never inside the call that started it
        // Two frames are run, yet a single 1 is expected: the first ends the action and the second
        // must add nothing.
        frames(2);
        EXPECT_EQ(seen, std::vector<float>{1.0f});
    }
}

// One row per kind: the action, and a check that the node stands exactly on the end value.
struct EndValueCase {
    std::string name;
    // A factory and not a ready action, because an action belongs to one run and each row is run
    // on new nodes.
    std::function<Action*()> make;
    // Sets the state a row starts from, such as opacity 0 for FadeIn; it must run before the
    // action is started.
    std::function<void(Node*)> prepare;
    std::function<void(Node*)> expectEnd;
};

// Compares for exact equality, so an action that stops a rounding error short of its target fails.
void expectAt(Node* node, Vec2 where) {
    EXPECT_EQ(node->getPosition().x, where.x);
    EXPECT_EQ(node->getPosition().y, where.y);
}

std::vector<EndValueCase> endValueCases() {
    // Must match the position both table tests give their node, since the relative rows add their
    // offset to it.
    const Vec2 start(10.0f, 20.0f);
    const BezierConfig curve{Vec2(300.1f, -40.3f), Vec2(50.7f, 400.2f), Vec2(250.9f, 333.3f)};
    auto nothing = [](Node*) {};
    // The lambdas capture start and curve by value because the rows outlive this function.
    // Expected sums are spelled out the way they build up, as in 0.1f + 0.1f + 0.1f for Repeat, so
    // that float rounding agrees. RotateTo from 350 must finish on 0 and not on the equivalent
    // 360.
    return {
        {"MoveTo", [] { return MoveTo::create(0.35f, Vec2(123.4f, -56.7f)); }, nothing,
         [](Node* n) { expectAt(n, Vec2(123.4f, -56.7f)); }},
        {"MoveBy", [] { return MoveBy::create(0.1333f, Vec2(0.1f, 0.7f)); }, nothing,
         [start](Node* n) { expectAt(n, start + Vec2(0.1f, 0.7f)); }},
        {"ScaleTo", [] { return ScaleTo::create(1.0f / 12.0f, 0.8f, 1.3f); }, nothing,
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.8f);
             EXPECT_EQ(n->getScaleY(), 1.3f);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.2333f, 1.5f); },
         [](Node* n) { n->setScale(0.3f); },
         [](Node* n) {
             // The factor applies to the prepared scale of 0.3, not to 1, so the end is 0.3 * 1.5.
             EXPECT_EQ(n->getScaleX(), 0.3f * 1.5f);
             EXPECT_EQ(n->getScaleY(), 0.3f * 1.5f);
         }},
        {"RotateTo", [] { return RotateTo::create(0.208f, -45.0f); }, nothing,
         [](Node* n) { EXPECT_EQ(n->getRotation(), -45.0f); }},
        {"RotateToTheShortWayRound", [] { return RotateTo::create(0.144f, 0.0f); },
         [](Node* n) { n->setRotation(350.0f); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 0.0f); }},
        {"RotateBy", [] { return RotateBy::create(0.3f, 370.5f); }, nothing,
         [](Node* n) { EXPECT_EQ(n->getRotation(), 370.5f); }},
        {"FadeIn", [] { return FadeIn::create(0.1f); }, [](Node* n) { n->setOpacity(0); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, nothing,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeTo", [] { return FadeTo::create(0.4f, 77); }, nothing,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"TintTo", [] { return TintTo::create(0.5f, 10, 200, 30); }, nothing,
         [](Node* n) {
             EXPECT_EQ(n->getColor().r, 10);
             EXPECT_EQ(n->getColor().g, 200);
             EXPECT_EQ(n->getColor().b, 30);
         }},
        {"TintByClampsEachChannel", [] { return TintBy::create(0.5f, -100, 50, -300); }, nothing,
         [](Node* n) {
             // The channels start at 255: 255 - 100 = 155, 255 + 50 is held at 255, and 255 - 300
             // is held at 0.
             EXPECT_EQ(n->getColor().r, 155);
             EXPECT_EQ(n->getColor().g, 255);
             EXPECT_EQ(n->getColor().b, 0);
         }},
        {"JumpToWithNegativeHeight",
         [] { return JumpTo::create(0.6666667f, Vec2(300.3f, 40.1f), -80.0f, 1); }, nothing,
         [](Node* n) { expectAt(n, Vec2(300.3f, 40.1f)); }},
        {"JumpByThreeHops", [] { return JumpBy::create(0.5f, Vec2(30.3f, 0.0f), 50.0f, 3); },
         nothing, [start](Node* n) { expectAt(n, start + Vec2(30.3f, 0.0f)); }},
        {"BezierTo", [curve] { return BezierTo::create(0.8f, curve); }, nothing,
         [curve](Node* n) { expectAt(n, curve.endPosition); }},
        {"BezierBy", [curve] { return BezierBy::create(0.8f, curve); }, nothing,
         [start, curve](Node* n) { expectAt(n, start + curve.endPosition); }},
        {"Sequence",
         [] {
             // The relative move must begin where the first move ended, at (1.1, 2.2), and not
             // where the node stood when the sequence started.
             return Sequence::create(MoveTo::create(0.1f, Vec2(1.1f, 2.2f)), DelayTime::create(0.05f),
                                     MoveBy::create(0.2f, Vec2(0.3f, 0.3f)));
         },
         nothing, [](Node* n) { expectAt(n, Vec2(1.1f, 2.2f) + Vec2(0.3f, 0.3f)); }},
        {"Spawn",
         [] {
             // The lengths differ on purpose of the check: the scale is done at 0.2 s and the fade
             // at 0.25 s, and both must still hold when the move ends at 0.3 s.
             return Spawn::create(MoveTo::create(0.3f, Vec2(7.7f, 8.8f)), ScaleTo::create(0.2f, 0.25f),
                                  FadeTo::create(0.25f, 9));
         },
         nothing,
         [](Node* n) {
             expectAt(n, Vec2(7.7f, 8.8f));
             EXPECT_EQ(n->getScaleX(), 0.25f);
             EXPECT_EQ(n->getOpacity(), 9);
         }},
        {"Repeat", [] { return Repeat::create(RotateBy::create(0.1f, 0.1f), 3); }, nothing,
         [](Node* n) { EXPECT_EQ(n->getRotation(), 0.1f + 0.1f + 0.1f); }},
    };
}

TEST_F(ActionIntervalTest, EveryKindReachesItsEndValueExactlyAtItsDuration) {
    for (const EndValueCase& row : endValueCases()) {
        SCOPED_TRACE(row.name);
        // A new node per row keeps scale, colour or opacity left by one row out of the next.
        Node* node = Node::create();
        node->setPosition(Vec2(10.0f, 20.0f));
        row.prepare(node);
        scene_->addChild(node);
        auto* action = static_cast<FiniteTimeAction*>(node->runAction(row.make()));
        // The duration is read while the action is still running, as the frames below finish it.
        // For MoveBy, 0.1333 s is 7.998 frames, so it must be alive after 7 and gone after 8.
        const int needed = framesFor(action->getDuration());
        frames(needed - 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "ended early";
        frames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "still running at its duration";
        // The end state is read before the node leaves its parent, and after the action has gone,
        // so it must last without further updates.
        row.expectEnd(node);
        node->removeFromParent();
    }
}

// The same table again, each wrapped in an easing: the eased progress still ends on 1.
TEST_F(ActionIntervalTest, EveryEasingEndsOnTheEndValue) {
    using Wrap = std::function<ActionInterval*(ActionInterval*)>;
    // Some of these curves, the back and elastic ones, leave the range 0 to 1 on the way; only the
    // landing is checked here.
    const std::vector<std::pair<std::string, Wrap>> easings = {
        {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 0.4f); }},
        {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); }},
        {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 1.8f); }},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }},
        {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }},
        {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }},
        {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); }},
        {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }},
        {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }},
        {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }},
    };
    for (const auto& [name, wrap] : easings) {
        // Builds the table anew for each easing, giving every easing and row pair its own action
        // and node.
        for (const EndValueCase& row : endValueCases()) {
            SCOPED_TRACE(name + "(" + row.name + ")");
            Node* node = Node::create();
            node->setPosition(Vec2(10.0f, 20.0f));
            row.prepare(node);
            scene_->addChild(node);
            // The cast is unchecked, so a row added to the table must make an ActionInterval; an
            // instant action would not fit here.
            auto* inner = static_cast<ActionInterval*>(row.make());
            node->runAction(wrap(inner));
            // Counts frames from the inner action's length, which also requires that the easing
            // neither shortens nor lengthens it.
            frames(framesFor(inner->getDuration()));
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
            row.expectEnd(node);
            node->removeFromParent();
        }
    }
}

TEST_F(ActionIntervalTest, InstantsApplyOnTheNextFrame) {
    node_->setVisible(false);
    node_->runAction(Show::create());
    // Starting the action must not apply it yet; the node changes with the next frame.
    EXPECT_FALSE(node_->isVisible());
    frames(1);
    EXPECT_TRUE(node_->isVisible());

    // Two instants started together on one node must both take effect in the same frame.
    node_->runAction(Hide::create());
    node_->runAction(Place::create(Vec2(-3.0f, 4.5f)));
    frames(1);
    EXPECT_FALSE(node_->isVisible());
    expectAt(node_, Vec2(-3.0f, 4.5f));

    // The node is hidden at this point, so toggling has to show it.
    node_->runAction(ToggleVisibility::create());
    frames(1);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::test
