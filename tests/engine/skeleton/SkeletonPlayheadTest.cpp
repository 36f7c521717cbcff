#include "engine/skeleton/SkeletonPlayhead.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace engine {
namespace {

// Happenings as text: "e0" for event 0, "C" for a completion.
std::string describe(float previous, float current, float duration, bool loop, const std::vector<float>& events,
                     bool first) {
    std::string out;
    for (const auto& h : SkeletonPlayhead::advance(previous, current, duration, loop, events, first)) {
        if (!out.empty()) out += " ";
        out += h.kind == SkeletonPlayhead::Happening::Complete ? "C" : "e" + std::to_string(h.eventIndex);
    }
    return out;
}

struct Case {
    const char* name;
    float previous, current, duration;
    bool loop;
    std::vector<float> events;
    bool first;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SkeletonPlayheadCases : public ::testing::TestWithParam<Case> {};

TEST_P(SkeletonPlayheadCases, DeliversInOrderOfPlay) {
    const Case& c = GetParam();
    EXPECT_EQ(describe(c.previous, c.current, c.duration, c.loop, c.events, c.first), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    All, SkeletonPlayheadCases,
    ::testing::Values(
        Case{"EventAtStartFiresOnFirstStepOnly", 0, 0.1f, 1, false, {0}, true, "e0"},
        Case{"EventAtStartDoesNotRefire", 0.1f, 0.2f, 1, false, {0}, false, ""},
        Case{"EventInsideWindowFires", 0.2f, 0.5f, 1, false, {0.5f, 0.6f}, false, "e0"},
        Case{"NonLoopCompletesOnceAtEnd", 0.9f, 1.1f, 1, false, {1}, false, "e0 C"},
        Case{"NonLoopDoesNotCompleteAgain", 1.1f, 1.3f, 1, false, {1}, false, ""},
        Case{"LoopCompletesEveryLoopWithEventsBetween", 0.9f, 2.1f, 1, true, {0, 0.5f}, false, "C e0 e1 C e0"},
        Case{"LoopEndEventBeforeItsCompletion", 0.5f, 1.0f, 1, true, {1}, false, "e0 C"},
        Case{"LoopStartEventAfterPreviousCompletion", 0.5f, 1.0f, 1, true, {0}, false, "C e0"},
        Case{"ForwardStartIgnoresLoopBehind", 0, 0.1f, 1, true, {1}, true, ""},
        Case{"BackwardFromEndFiresEventsDescending", 1, 0.3f, 1, false, {0.2f, 0.5f, 1}, true, "e2 e1"},
        Case{"BackwardCompletesAtZero", 0.3f, -0.1f, 1, false, {0.2f}, false, "e0 C"},
        Case{"BackwardLoopCompletesEachWrap", 0.1f, -1.2f, 1, true, {0.5f}, false, "C e0 C"},
        Case{"BackwardStartIgnoresLoopAbove", 1, 0.9f, 1, true, {0}, true, ""},
        Case{"ZeroLengthCompletesOnFirstStep", 0, 0.1f, 0, false, {0}, true, "e0 C"},
        Case{"ZeroLengthNonLoopCompletesOnlyOnce", 0.1f, 0.2f, 0, false, {}, false, ""},
        Case{"ZeroLengthLoopCompletesEveryStep", 0.1f, 0.2f, 0, true, {}, false, "C"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Frame by frame, as a node plays: a loop delivers every event once per loop and completes at
// each end; a single play delivers each once and completes once.
TEST(SkeletonPlayhead, FrameStepsDeliverEachLoopOnce) {
    const std::vector<float> events = {0, 0.1f};
    for (const bool loop : {true, false}) {
        std::string out;
        float time = 0;
        for (int frame = 0; frame < 46; ++frame) {
            const float previous = time;
            time += 1.0f / 60;
            const std::string step = describe(previous, time, 0.25f, loop, events, frame == 0);
            if (!step.empty()) out += (out.empty() ? "" : " ") + step;
        }
        EXPECT_EQ(out, loop ? "e0 e1 C e0 e1 C e0 e1 C e0" : "e0 e1 C") << (loop ? "looping" : "once");
    }
}

TEST(SkeletonPlayhead, HugeStepWalksAtMostTheCap) {
    auto happenings = SkeletonPlayhead::advance(0, 1e7f, 1, true, {}, false);
    EXPECT_LE(happenings.size(), static_cast<size_t>(SkeletonPlayhead::kMaxLoopsPerStep + 1));
    EXPECT_FALSE(happenings.empty());
}

}  // namespace
}  // namespace engine
