#include "engine/actions/DelayedFade.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/DelayedFades.h"
#include "engine/base/RefPtr.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "tests/engine/actions/ActionFixture.h"

namespace engine::test {
namespace {

constexpr float kLinear = 0.0f;  // a rate of 0 stands for the plain fade

struct Fade {
    float delay;
    float duration;
    uint8_t opacity;
    float rate;
};

// The same fade as a sequence of its parts and as one action.
Action* asSequence(const Fade& fade) {
    ActionInterval* change = FadeTo::create(fade.duration, fade.opacity);
    if (fade.rate != kLinear) change = EaseIn::create(change, fade.rate);
    return Sequence::create(DelayTime::create(fade.delay), change);
}

Action* asOneAction(const Fade& fade) {
    return fade.rate == kLinear ? DelayedFade::create(fade.delay, fade.duration, fade.opacity)
                                : DelayedFade::createEasedIn(fade.delay, fade.duration, fade.opacity, fade.rate);
}

// A board's background leaving: one fade per cell of a 9 by 10 board, delayed by the distance to
// a cell near the middle, each lasting the longest delay so far.
std::vector<Fade> backgroundOfABoard() {
    std::vector<Fade> fades;
    float longest = 0.0f;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 9; ++x) {
            const float delay = std::sqrt(static_cast<float>((y - 6) * (y - 6) + (x - 3) * (x - 3))) * 0.15f;
            longest = std::max(longest, delay);
            fades.push_back({delay, longest, 0, kLinear});
        }
    }
    return fades;
}

struct Case {
    std::string name;
    std::vector<Fade> fades;  // run on one node in this order, all in the same frame
    float dt;
    int scaleFrom;  // from this frame on the time scale is `scale`
    float scale;
};

// Fades of a node that overlap (each later one starts from what the earlier left that frame),
// delays that end inside a frame, on a frame boundary, within kTimeEpsilon of one or not at all,
// fades of no length, uneven frame times, and the speed-up changing the frame time mid-delay.
const std::vector<Case> kCases = {
    {"OneEasedFadeIn", {{0.3f, 0.5f, 255, 0.4f}}, kFrame, -1, 1.0f},
    {"OneFadeOut", {{0.25f, 0.5f, 0, kLinear}}, kFrame, -1, 1.0f},
    {"NoDelay", {{0.0f, 0.5f, 255, 0.4f}, {0.0f, 0.4f, 10, kLinear}}, kFrame, -1, 1.0f},
    {"NegativeDelayAndFade", {{-0.2f, -1.0f, 90, 0.4f}, {0.1f, 0.0f, 200, kLinear}}, kFrame, -1, 1.0f},
    {"DelayOfWholeFrames", {{10 * kFrame, 20 * kFrame, 255, 0.4f}, {5 * kFrame, 30 * kFrame, 0, 2.5f}}, kFrame, -1, 1.0f},
    // The second fade starts in frame 6 when its delay ends within kTimeEpsilon after that frame,
    // from the opacity the first leaves in that frame, and in frame 7 when it ends later.
    {"DelayWithinEpsilon", {{0.0f, 0.5f, 255, 0.4f}, {0.1f + 4e-6f, 0.5f, 0, 0.4f}}, kFrame, -1, 1.0f},
    {"DelayJustPastEpsilon", {{0.0f, 0.5f, 255, 0.4f}, {0.1f + 2e-5f, 0.5f, 0, 0.4f}}, kFrame, -1, 1.0f},
    {"SharedPieceOfFourCells",
     {{0.0f, 0.5f, 255, 0.4f}, {0.1f, 0.5f, 255, 0.4f}, {0.1f, 0.5f, 255, 0.4f}, {0.14142136f, 0.5f, 255, 0.4f}},
     kFrame, -1, 1.0f},
    {"ExitOfTheBackground",
     {{0.3f, 0.3f, 0, kLinear}, {0.15f, 0.3f, 0, kLinear}, {0.0f, 0.3f, 0, kLinear}, {0.45f, 0.45f, 0, kLinear},
      {0.2121f, 0.45f, 0, kLinear}},
     kFrame, -1, 1.0f},
    {"UnevenFrame", {{0.33f, 0.27f, 255, 0.4f}, {0.05f, 0.61f, 3, 1.7f}}, 0.0123f, -1, 1.0f},
    {"LongDelayRestsManySteps", {{6.0f, 0.5f, 255, 0.4f}, {5.0f, 1.5f, 0, kLinear}}, kFrame, -1, 1.0f},
    {"SpeedUpDuringTheDelay", {{0.5f, 0.5f, 255, 0.4f}, {0.6f, 0.3f, 40, kLinear}}, kFrame, 12, 2.0f},
    {"SpeedUpDuringTheFade", {{0.2f, 0.8f, 255, 0.4f}, {0.3f, 0.3f, 0, 0.4f}}, kFrame, 25, 3.0f},
    {"SlowDownAfterSpeedUp", {{1.0f, 0.5f, 255, 0.4f}}, kFrame, 5, 0.5f},
    // The last fade in order ends first: the one before it shows again.
    {"LaterFadeEndsFirst", {{0.0f, 1.0f, 255, 0.4f}, {0.2f, 0.3f, 0, kLinear}, {0.7f, 0.1f, 90, kLinear}}, kFrame, -1, 1.0f},
    // A fade of no length jumps, then nothing runs until the next fade starts.
    {"JumpThenLongWait", {{0.2f, 0.0f, 50, kLinear}, {2.5f, 0.3f, 255, 0.4f}, {0.25f, 0.0f, 70, kLinear}}, kFrame, -1, 1.0f},
    {"BackgroundOfABoard", backgroundOfABoard(), kFrame, -1, 1.0f},
    {"BackgroundAtUnevenFrames", backgroundOfABoard(), 0.0123f, 40, 1.7f},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class DelayedFadeTest : public ActionFixture, public ::testing::WithParamInterface<Case> {};

// The fades run side by side on three nodes through the action manager: as sequences, as one
// action each, and all in one group. Every frame the nodes show the same opacity, the single
// fades end in the same frames as the sequences, and the group ends with the last of them.
TEST_P(DelayedFadeTest, ShowsTheSameOpacityAsTheSequenceEveryFrame) {
    const Case& c = GetParam();
    Node* reference = Node::create();
    Node* fused = Node::create();
    Node* grouped = Node::create();
    DelayedFades* group = DelayedFades::create();
    for (Node* node : {reference, fused, grouped}) {
        scene_->addChild(node);
        node->setOpacity(128);
    }
    grouped->runAction(group);
    for (const Fade& fade : c.fades) {
        reference->runAction(asSequence(fade));
        fused->runAction(asOneAction(fade));
        ASSERT_TRUE(group->add(static_cast<DelayedFade*>(asOneAction(fade))));
    }
    Scheduler* scheduler = director_->getScheduler();
    for (int frame = 0; frame < 800 && reference->getNumberOfRunningActions() > 0; ++frame) {
        if (frame == c.scaleFrom) scheduler->setTimeScale(c.scale);
        director_->stepFrames(1, c.dt);
        ASSERT_EQ(fused->getOpacity(), reference->getOpacity()) << "frame " << frame;
        ASSERT_EQ(grouped->getOpacity(), reference->getOpacity()) << "frame " << frame;
        ASSERT_EQ(fused->getNumberOfRunningActions(), reference->getNumberOfRunningActions()) << "frame " << frame;
        ASSERT_EQ(grouped->getNumberOfRunningActions(), reference->getNumberOfRunningActions() == 0 ? 0u : 1u)
            << "frame " << frame;
    }
    EXPECT_EQ(reference->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayedFadeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

class DelayedFadeByHandTest : public ActionFixture {};

// Stepped by hand, as a manager steps an action: both ask to rest for the same steps and take
// them back at once, the times stretched in the middle apply alike, and a copy behaves as the
// original did.
TEST_F(DelayedFadeByHandTest, RestsAndStretchesAsTheSequenceDoes) {
    const Fade fade{0.4f, 0.3f, 255, 0.4f};
    RefPtr<Action> reference(asSequence(fade));
    RefPtr<Action> fused(asOneAction(fade));
    RefPtr<Action> copy(static_cast<DelayedFade*>(fused.get())->clone());
    Node* nodes[3] = {Node::create(), Node::create(), Node::create()};
    Action* actions[3] = {reference.get(), fused.get(), copy.get()};
    for (int i = 0; i < 3; ++i) {
        scene_->addChild(nodes[i]);
        nodes[i]->setOpacity(0);
        actions[i]->startWithTarget(nodes[i]);
    }
    int rested = 0;
    for (int frame = 0; frame < 200; ++frame) {
        bool done[3];
        uint32_t rest[3];
        for (int i = 0; i < 3; ++i) {
            // Stretched in the delay, then again in the fade so far that the time falls back into the delay.
            if (frame == 9) static_cast<FiniteTimeAction*>(actions[i])->setDuration(1.1f);
            if (frame == 45) static_cast<FiniteTimeAction*>(actions[i])->setDuration(2.0f);
            done[i] = actions[i]->stepIsDone(kFrame);
            rest[i] = actions[i]->takeRestingSteps();
            if (rest[i] != 0) actions[i]->catchUp(rest[i], kFrame);
        }
        rested += static_cast<int>(rest[0]);
        for (int i = 1; i < 3; ++i) {
            ASSERT_EQ(nodes[i]->getOpacity(), nodes[0]->getOpacity()) << "frame " << frame << " action " << i;
            ASSERT_EQ(rest[i], rest[0]) << "frame " << frame << " action " << i;
            ASSERT_EQ(done[i], done[0]) << "frame " << frame << " action " << i;
        }
        if (done[0]) break;
    }
    EXPECT_GT(rested, 0);
    EXPECT_EQ(nodes[1]->getOpacity(), 255);
    for (Action* action : actions) action->stop();
}

// While no fade of a group runs, the group asks to rest until the next fade starts or ends; held
// back and handed over at once, the steps leave it where stepping each (asked or not) does.
TEST_F(DelayedFadeByHandTest, AGroupRestsOnlyWhileNoFadeRuns) {
    Node* nodes[2] = {Node::create(), Node::create()};
    RefPtr<DelayedFades> groups[2] = {RefPtr<DelayedFades>(DelayedFades::create()),
                                      RefPtr<DelayedFades>(DelayedFades::create())};
    for (int i = 0; i < 2; ++i) {
        for (const Fade& fade : {Fade{0.5f, 0.2f, 0, kLinear}, Fade{1.5f, 0.0f, 90, kLinear}, Fade{2.0f, 0.3f, 255, 0.4f}}) {
            ASSERT_TRUE(groups[i]->add(static_cast<DelayedFade*>(asOneAction(fade))));
        }
        scene_->addChild(nodes[i]);
        nodes[i]->setOpacity(200);
        groups[i]->startWithTarget(nodes[i]);
    }
    DelayedFades& eachStep = *groups[0];  // every step, requests to rest ignored
    DelayedFades& resting = *groups[1];   // only the steps it does not ask to rest through
    uint32_t rest = 0;
    uint32_t held = 0;
    int frames = 0;
    int stepped = 0;
    for (bool done = false; !done && frames < 300; ++frames) {
        done = eachStep.stepIsDone(kFrame);
        eachStep.takeRestingSteps();
        if (rest > 0) {
            --rest;
            ++held;
        } else {
            if (held > 0) resting.catchUp(std::exchange(held, 0u), kFrame);
            resting.stepIsDone(kFrame);
            rest = resting.takeRestingSteps();
            ++stepped;
        }
        ASSERT_EQ(nodes[1]->getOpacity(), nodes[0]->getOpacity()) << "frame " << frames;
        ASSERT_EQ(resting.isDone(), done) << "frame " << frames;
    }
    EXPECT_EQ(nodes[1]->getOpacity(), 255);
    EXPECT_LT(stepped, frames / 2) << frames << " frames";
    for (const RefPtr<DelayedFades>& group : groups) group->stop();
}

// A fade joins a group only before the group's first step, and only when it runs nowhere else.
TEST_F(DelayedFadeByHandTest, AGroupTakesFadesOnlyBeforeItsFirstStep) {
    DelayedFades* group = DelayedFades::create();
    DelayedFade* running = DelayedFade::create(0.0f, 0.5f, 0);
    node_->runAction(running);
    EXPECT_FALSE(group->add(running));
    EXPECT_FALSE(group->add(nullptr));
    node_->runAction(group);
    EXPECT_TRUE(group->add(DelayedFade::create(0.1f, 0.5f, 0)));
    frames(1);
    EXPECT_FALSE(group->canAdd());
    EXPECT_FALSE(group->add(DelayedFade::create(0.1f, 0.5f, 0)));
    EXPECT_EQ(group->getFadeCount(), 1u);
}

}  // namespace
}  // namespace engine::test
