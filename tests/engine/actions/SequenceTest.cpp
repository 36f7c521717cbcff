/*
 * Runs sequences of timed and instant actions through whole engine frames and checks what they
 * leave behind: positions, callback order, the number of running actions and the number of live
 * nodes. A test builds a sequence, hands it to a node, advances time in frames of 1/60 s and
 * compares. Durations are chosen so that part boundaries fall at known points, either inside a
 * frame or exactly on its end. The last test runs two equal sequences side by side, one driven by
 * the action manager and one stepped by hand, and needs both to agree frame by frame.
 */
#include "engine/actions/Sequence.h"

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/core/ActionManager.h"
#include "tests/engine/actions/ActionFixture.h"

namespace engine::test {
namespace {

// A node that counts how many of its kind are alive.
class CountedNode : public Node {
public:
    // Shared by all instances, so a test that reads it relies on earlier nodes being gone: it has
    // to be 0 before the first create().
    static inline int alive = 0;
    // The pointer handed back is not owned by the caller. The node must get a parent or another
    // reference before the autorelease pool lets go of it.
    static CountedNode* create() {
        auto* node = new CountedNode();
        node->init();
        node->autorelease();
        return node;
    }
    CountedNode() { ++alive; }
    ~CountedNode() override { --alive; }
};

class SequenceTest : public ActionFixture {
protected:
    int frame_ = 0;
    // Counts before stepping, so a callback that runs inside the step reads the number of the
    // frame in progress, starting at 1.
    void frame() {
        ++frame_;
        frames(1);
    }
    // frame_ is read when the call runs, not when the action is made. The action keeps a bare
    // pointer, so the vector must outlive the last step of the action.
    CallFunc* recordFrame(std::vector<int>* into) {
        return CallFunc::create([this, into] { into->push_back(frame_); });
    }
};

// Parts of 1.5 frames each: every boundary falls inside a frame and the rest of that frame
// belongs to the next part.
TEST_F(SequenceTest, TimeLeftAtTheEndOfAPartGoesToTheNext) {
    node_->setPosition(Vec2(0.0f, 0.0f));
    node_->runAction(Sequence::create(MoveBy::create(0.025f, Vec2(10.0f, 0.0f)),
                                      MoveBy::create(0.025f, Vec2(0.0f, 10.0f)),
                                      MoveBy::create(0.025f, Vec2(10.0f, 0.0f))));
    // Frame 1 covers 0.0167 of 0.025 s, two thirds of the first move: x = 20/3. Frame 2 ends at
    // 0.0333 s, 0.0083 s into the second move: y = 10/3. Frame 3 ends at 0.05 s, just where the
    // second move does, and frame 4 is two thirds into the third.
    const Vec2 expected[] = {{20.0f / 3, 0.0f}, {10.0f, 10.0f / 3}, {10.0f, 10.0f},
                             {10.0f + 20.0f / 3, 10.0f}};
    for (const Vec2& where : expected) {
        frame();
        EXPECT_NEAR(node_->getPositionX(), where.x, 1e-3f) << "frame " << frame_;
        EXPECT_NEAR(node_->getPositionY(), where.y, 1e-3f) << "frame " << frame_;
    }
    // Frame 5 ends at 0.083 s, past the total of 0.075 s, so the end position has to be exact and
    // the action gone.
    frame();
    EXPECT_EQ(node_->getPosition(), Vec2(20.0f, 10.0f));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, InstantsRunOnceWhenTheSequencePassesTheirPoint) {
    std::vector<int> calls;
    // The instants lie at 0, 0.025 and 0.05 s, which frames 1, 2 and 3 reach.
    node_->runAction(Sequence::create(recordFrame(&calls), DelayTime::create(0.025f), recordFrame(&calls),
                                      DelayTime::create(0.025f), recordFrame(&calls), nullptr));
    // Runs three frames more than the sequence needs, so an instant that fired again would add to
    // the list.
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(SequenceTest, ShortPartsPassedWithinOneFrameAllEndAndRunInOrder) {
    std::vector<int> order;
    node_->setPosition(Vec2(0.0f, 0.0f));
    // The first two timed parts take 0.008 s together, less than half a frame. Each must still be
    // brought to its end value, though no frame ends inside it.
    node_->runAction(Sequence::create(
        MoveBy::create(0.004f, Vec2(3.0f, 0.0f)), CallFunc::create([&] { order.push_back(1); }),
        ScaleTo::create(0.004f, 0.5f), CallFunc::create([&] { order.push_back(2); }),
        MoveBy::create(0.1f, Vec2(0.0f, 10.0f))));
    frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(node_->getPositionX(), 3.0f);
    EXPECT_EQ(node_->getScaleX(), 0.5f);
    // What the frame has left, 0.0167 - 0.008 = 0.0087 s, goes to the last move: y is about 0.87.
    EXPECT_NEAR(node_->getPositionY(), 10.0f * (kFrame - 0.008f) / 0.1f, 1e-3f);
}

TEST_F(SequenceTest, NullPartsAreSkippedAndAnEmptySequenceEndsAtOnce) {
    // The leading null shows that a null is passed over and does not end the list: the delay
    // behind it is still counted.
    auto* sequence = Sequence::create(nullptr, DelayTime::create(0.5f), nullptr);
    EXPECT_EQ(sequence->getActions().size(), 1u);
    EXPECT_EQ(sequence->getDuration(), 0.5f);
    node_->runAction(Sequence::create(std::vector<FiniteTimeAction*>{}));
    frame();
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Sequences often end with a call that removes the node running them, or remove it half-way.
TEST_F(SequenceTest, CallbackThatRemovesItsOwnTargetIsSafe) {
    int afterRemoval = 0;
    {
        CountedNode* node = CountedNode::create();
        scene_->addChild(node);
        // The removal comes half-way. The move and the second call behind it must not run, which
        // afterRemoval shows. The lambda holds a bare pointer, so the action does not keep its own
        // node alive.
        node->runAction(Sequence::create(
            DelayTime::create(0.05f), CallFunc::create([node] { node->removeFromParentAndCleanup(true); }),
            MoveBy::create(0.1f, Vec2(5.0f, 0.0f)), CallFunc::create([&] { ++afterRemoval; })));
        CountedNode* other = CountedNode::create();
        scene_->addChild(other);
        other->runAction(Sequence::create(MoveBy::create(0.05f, Vec2(1.0f, 0.0f)), RemoveSelf::create()));
        CountedNode* last = CountedNode::create();
        scene_->addChild(last);
        // Stops the sequence from inside its own callback and then drops the node, so the action
        // is cancelled while its step is still on the stack.
        last->runAction(Sequence::create(DelayTime::create(0.02f), CallFunc::create([last] {
                                             last->stopAllActions();
                                             last->removeFromParent();
                                         })));
    }
    // The local pointers are out of scope here, and the nodes live on as children of the scene.
    EXPECT_EQ(CountedNode::alive, 3);
    // 20 frames are 0.33 s, longer than the longest sequence here (0.15 s), so a part that wrongly
    // went on would have had time to run. The count reaches 0 only if no reference to a node is
    // left over.
    frames(20);
    EXPECT_EQ(afterRemoval, 0);
    EXPECT_EQ(CountedNode::alive, 0);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);  // node_ only
}

TEST_F(SequenceTest, SettingTheDurationRescalesEveryPart) {
    auto* sequence = Sequence::create(MoveBy::create(0.2f, Vec2(10.0f, 0.0f)), DelayTime::create(0.1f),
                                      MoveBy::create(0.1f, Vec2(0.0f, 10.0f)));
    sequence->setDuration(0.2f);
    EXPECT_NEAR(sequence->getDuration(), 0.2f, 1e-6f);
    // The parts keep their shares of the total: 0.2, 0.1 and 0.1 of 0.4 s become 0.1, 0.05 and
    // 0.05 s.
    EXPECT_NEAR(sequence->getActions()[0]->getDuration(), 0.2f * 2 / 4, 1e-6f);
    node_->setPosition(Vec2(0.0f, 0.0f));
    node_->runAction(sequence);
    frames(6);  // the first move ends at 0.1 s
    EXPECT_EQ(node_->getPosition(), Vec2(10.0f, 0.0f));
    // Six frames cover the delay and the second move, 0.05 s each.
    frames(6);
    EXPECT_EQ(node_->getPosition(), Vec2(10.0f, 10.0f));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Shortened half-way through its first part: the parts switch at the new boundary.
TEST_F(SequenceTest, SettingTheDurationWhileRunningMovesThePartBoundaries) {
    auto* sequence = Sequence::create(MoveBy::create(0.2f, Vec2(10.0f, 0.0f)), MoveBy::create(0.2f, Vec2(0.0f, 10.0f)));
    node_->setPosition(Vec2(0.0f, 0.0f));
    node_->runAction(sequence);
    frames(2);
    // The elapsed 2/60 s is kept as seconds, not as a share of the length. y must therefore come
    // to 3.33 below; keeping the share would give 1.67.
    sequence->setDuration(0.2f);  // parts of 0.1 s each
    frames(6);                    // 8 frames: 2/60 s into the second part
    EXPECT_EQ(node_->getPositionX(), 10.0f);
    EXPECT_NEAR(node_->getPositionY(), 10.0f * (8 * kFrame - 0.1f) / 0.1f, 1e-3f);
}

TEST_F(SequenceTest, ReverseRunsReversedPartsBackwards) {
    node_->setPosition(Vec2(0.0f, 0.0f));
    // Held by a RefPtr because reverse() is called after the sequence has finished and the manager
    // no longer needs it.
    RefPtr<Sequence> sequence = Sequence::create(MoveBy::create(0.1f, Vec2(10.0f, 0.0f)), ScaleBy::create(0.1f, 2.0f),
                                      FadeOut::create(0.1f));
    node_->runAction(sequence.get());
    frames(18);
    EXPECT_EQ(node_->getOpacity(), 0);
    Sequence* back = sequence->reverse();
    ASSERT_NE(back, nullptr);
    node_->runAction(back);
    // The parts come back in opposite order, each one reversed: fade, scale, move. The scale is
    // therefore still 2 when the fade is over.
    frames(6);  // fade in first
    EXPECT_EQ(node_->getOpacity(), 255);
    EXPECT_EQ(node_->getScaleX(), 2.0f);
    frames(12);
    EXPECT_EQ(node_->getScaleX(), 1.0f);
    EXPECT_EQ(node_->getPosition(), Vec2(0.0f, 0.0f));

    // MoveTo has no reverse, and one such part makes the reverse of the whole sequence null, so
    // callers must check the result.
    EXPECT_EQ(Sequence::create(MoveBy::create(0.1f, Vec2(1.0f, 0.0f)), MoveTo::create(0.1f, Vec2()))->reverse(),
              nullptr);
}

TEST_F(SequenceTest, CloneStartsFreshOnItsOwnTarget) {
    int calls = 0;
    auto* sequence = Sequence::create(MoveBy::create(0.1f, Vec2(10.0f, 0.0f)), CallFunc::create([&] { ++calls; }));
    node_->setPosition(Vec2(0.0f, 0.0f));
    node_->runAction(sequence);
    frames(3);
    Node* twin = Node::create();
    scene_->addChild(twin);
    twin->setPosition(Vec2(100.0f, 0.0f));
    // Cloned at 0.05 s, half-way through the move. Six frames later the twin has made its full 0.1
    // s move from its own start at 100, so the clone took over neither elapsed time nor start
    // position. Both copies of the call raise the same counter, hence 2.
    twin->runAction(sequence->clone());
    frames(6);
    EXPECT_EQ(node_->getPosition(), Vec2(10.0f, 0.0f));
    EXPECT_EQ(twin->getPosition(), Vec2(110.0f, 0.0f));
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// A sequence run by the action manager (whose waiting steps may be held back) beside the same
// sequence stepped by hand every frame.
struct WaitCase {
    const char* name;
    float delay;
    int frames;
    // Gives the length in seconds of the frame with this index, counted from 0.
    float (*frameTime)(int frame);
    // The -1 defaults match no frame, since the loop counts from 0.
    int pauseFrom = -1;  // frames [pauseFrom, pauseUntil) with the target paused
    int pauseUntil = -1;
    int shortenAt = -1;  // the frame before which the sequence is shortened to half its length
    // Wraps both sequences in RepeatForever, so that many waits follow one another.
    bool forever = false;
};

float steadyFrame(int) { return kFrame; }
float slowerHalfway(int frame) { return frame < 20 ? kFrame : 2 * kFrame; }
// Lengths cycle through 1.0, 1.1 and 1.2 frames, so no two neighbouring frames are equally long.
float unevenFrame(int frame) { return kFrame * (1.0f + 0.1f * static_cast<float>(frame % 3)); }

}  // namespace

// Held back or not, the waiting steps end the wait on the same frame and leave the same time.
TEST_F(SequenceTest, AWaitHeldBackEndsOnTheFrameOfAWaitSteppedThrough) {
    // Each case has enough frames for its wait to end: 5 s take 300 of 320 frames, and 0.4 s
    // halved at frame 6 take about 12 of 40.
    const WaitCase cases[] = {
        {"steady", 0.5f, 40, steadyFrame},
        {"longer than one hold", 5.0f, 320, steadyFrame},
        {"frame time doubles halfway", 1.0f, 50, slowerHalfway},
        {"uneven frames", 0.3f, 30, unevenFrame},
        {"paused meanwhile", 0.4f, 40, steadyFrame, 5, 12},
        {"shortened while waiting", 0.4f, 40, steadyFrame, -1, -1, 6},
        {"repeated for ever", 0.15f, 60, steadyFrame, 20, 23, -1, true},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> run;
        std::vector<int> stepped;
        auto make = [&](std::vector<int>* into) {
            Sequence* sequence = Sequence::create(DelayTime::create(c.delay), recordFrame(into));
            return RefPtr<Sequence>(sequence);
        };
        // Kept apart from the actions below because with RepeatForever the action is the wrapper,
        // while setDuration() and getElapsed() are needed on the sequence inside.
        RefPtr<Sequence> runSequence = make(&run);
        RefPtr<Sequence> stepSequence = make(&stepped);
        RefPtr<Action> runAction = c.forever ? static_cast<Action*>(RepeatForever::create(runSequence))
                                             : static_cast<Action*>(runSequence.get());
        RefPtr<Action> stepAction = c.forever ? static_cast<Action*>(RepeatForever::create(stepSequence))
                                              : static_cast<Action*>(stepSequence.get());
        auto* other = Node::create();
        scene_->addChild(other);
        node_->runAction(runAction);
        // Never handed to the action manager: only the loop below steps it.
        stepAction->startWithTarget(other);
        bool heldBack = false;
        // Uses frame_ itself as the counter, so both recorders write the same number for the same
        // frame.
        for (frame_ = 0; frame_ < c.frames; ++frame_) {
            if (frame_ == c.pauseFrom) node_->pause();
            if (frame_ == c.pauseUntil) node_->resume();
            if (frame_ == c.shortenAt) {
                runSequence->setDuration(runSequence->getDuration() / 2);
                stepSequence->setDuration(stepSequence->getDuration() / 2);
            }
            const float dt = c.frameTime(frame_);
            director_->stepFrames(1, dt);
            const bool paused = frame_ >= c.pauseFrom && frame_ < c.pauseUntil;
            // Does by hand what the manager does for its copy: no time while paused, no step after
            // the end.
            if (!paused && !stepAction->isDone()) stepAction->step(dt);
            heldBack = heldBack || stepAction->asksToRest();
        }
        // Two empty lists would compare equal, so at least one call must have been recorded.
        EXPECT_FALSE(stepped.empty());
        EXPECT_EQ(run, stepped);
        // Without this, time still held back would be missing from the elapsed time compared next,
        // which must match exactly.
        director_->getActionManager()->wakeAction(runAction);  // hands over what is held
        EXPECT_EQ(runSequence->getElapsed(), stepSequence->getElapsed());
        // Shows that the cases do exercise the holding: the copy asked to rest at some point in
        // each, except with uneven frames.
        EXPECT_EQ(heldBack, std::string(c.name) != "uneven frames");
        // node_ serves the next case too, and the repeating action would go on writing to a vector
        // that dies with this round.
        node_->stopAllActions();
        other->removeFromParent();
    }
}

}  // namespace engine::test
