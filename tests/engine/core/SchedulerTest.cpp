#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Scheduler;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SchedulerTest : public ::testing::Test {
protected:
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) scheduler.update(dt);
    }
    // Frame (1-based) at which each firing happened.
    std::vector<int> firingFrames(int total) {
        std::vector<int> result;
        for (int i = 1; i <= total; ++i) {
            int before = fired;
            scheduler.update(kFrame);
            for (int k = before; k < fired; ++k) result.push_back(i);
        }
        return result;
    }

    Scheduler scheduler;
    int target = 0;  // a plain object as the target
    int fired = 0;
};

}  // namespace

TEST_F(SchedulerTest, OneShotWithDelayZeroFiresOnTheNextFrameNeverInsideTheCall) {
    scheduler.scheduleOnce([&](float) { ++fired; }, &target, 0.0f, false, "once");
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(scheduler.isScheduled("once", &target));
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(scheduler.isScheduled("once", &target));
    frames(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, TimerAddedDuringAnUpdateFirstRunsInTheNextUpdate) {
    int inner = 0;
    int other = 0;
    scheduler.scheduleOnce(
        [&](float) {
            // Both on this target and on one already visited this frame.
            scheduler.scheduleOnce([&](float) { ++inner; }, &target, 0.0f, false, "inner");
            scheduler.scheduleOnce([&](float) { ++inner; }, &other, 0.0f, false, "inner");
        },
        &target, 0.0f, false, "outer");
    frames(1);
    EXPECT_EQ(inner, 0);
    frames(1);
    EXPECT_EQ(inner, 2);
}

TEST_F(SchedulerTest, RepeatingTimerFirstFiresOneIntervalAfterScheduling) {
    struct Case {
        const char* name;
        float interval;
        std::vector<int> frames;  // firing frames within the first 13
    };
    const Case cases[] = {
        {"every frame", 0.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"1/60", 1.0f / 60, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"1/12", 1.0f / 12, {5, 10}},
        {"0.1", 0.1f, {6, 12}},
        {"0.2 (a float delay of the game)", 0.20000002f, {12}},
        // Shorter than a frame: catches up, one firing per elapsed interval.
        {"0.01", 0.01f, {1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7, 8, 8, 9, 9, 10, 11, 11, 12, 12, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler fresh;
        int count = 0;
        fresh.schedule([&](float) { ++count; }, &target, c.interval, false, "tick");
        std::vector<int> seen;
        for (int frame = 1; frame <= 13; ++frame) {
            int before = count;
            fresh.update(kFrame);
            for (int k = before; k < count; ++k) seen.push_back(frame);
        }
        EXPECT_EQ(seen, c.frames);
    }
}

TEST_F(SchedulerTest, DelayThenIntervalThenRepeatCount) {
    std::vector<float> amounts;
    // First at 1 s, then twice more every 0.5 s.
    scheduler.schedule([&](float dt) { amounts.push_back(dt); ++fired; }, &target, 0.5f, 2, 1.0f, false, "r");
    EXPECT_EQ(firingFrames(200), (std::vector<int>{60, 90, 120}));
    EXPECT_EQ(amounts, (std::vector<float>{1.0f, 0.5f, 0.5f}));
    EXPECT_FALSE(scheduler.isScheduled("r", &target));
}

TEST_F(SchedulerTest, ReschedulingAPendingKeyKeepsElapsedTimeAndReplacesTheInterval) {
    // A check re-arms the same 3.5 s one-shot every frame: it still fires 3.5 s after the first.
    int checks = 0;
    scheduler.schedule(
        [&](float) {
            ++checks;
            scheduler.scheduleOnce([&](float) { ++fired; }, &target, 3.5f, false, "resetEfxCount1");
        },
        &checks, 0.0f, false, "check");
    EXPECT_EQ(firingFrames(300), (std::vector<int>{211}));  // armed in frame 1, +210 frames

    // A pending one-shot re-armed with another delay keeps its elapsed time: 2 s, re-armed after
    // 1 s with 1.5 s, fires 1.5 s after the first arming.
    Scheduler rearmed;
    int frame = 0, firedAt = 0;
    rearmed.scheduleOnce([&](float) { firedAt = frame; }, &target, 2.0f, false, "k");
    for (frame = 1; frame <= 150; ++frame) {
        if (frame == 61) rearmed.scheduleOnce([](float) {}, &target, 1.5f, false, "k");
        rearmed.update(kFrame);
    }
    EXPECT_EQ(firedAt, 90);

    // A repeating timer re-scheduled half-way keeps the half second it has run.
    Scheduler other;
    int count = 0;
    other.schedule([&](float) { ++count; }, &target, 1.0f, false, "loop");
    for (int i = 0; i < 30; ++i) other.update(kFrame);
    other.schedule([&](float) { count += 100; }, &target, 0.75f, false, "loop");
    for (int i = 0; i < 14; ++i) other.update(kFrame);
    EXPECT_EQ(count, 0);
    other.update(kFrame);  // 0.75 s since the first scheduling
    EXPECT_EQ(count, 1) << "the first callback is kept";
    for (int i = 0; i < 45; ++i) other.update(kFrame);
    EXPECT_EQ(count, 2) << "then every 0.75 s";
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItself) {
    scheduler.schedule(
        [&](float) {
            ++fired;
            scheduler.unschedule("self", &target);
        },
        &target, 0.0f, false, "self");
    frames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scheduler.timerCount(), 0u);
}

TEST_F(SchedulerTest, OneShotMayScheduleANewOneShotUnderItsOwnKeyThatThenFires) {
    std::vector<int> order;
    scheduler.scheduleOnce(
        [&](float) {
            order.push_back(1);
            scheduler.scheduleOnce([&](float) { order.push_back(2); }, &target, 1.0f, false, "fsdfsd");
        },
        &target, 0.25f, false, "fsdfsd");
    frames(15);
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(scheduler.isScheduled("fsdfsd", &target));
    frames(60);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(scheduler.isScheduled("fsdfsd", &target));
}

TEST_F(SchedulerTest, KeysAreArbitraryBytesAndDifferentKeysOnOneTargetBothRun) {
    const std::string control = std::string("\x10") + "xfdsfsdfsd";
    const std::string withNul = std::string("a\0b", 3);
    int a = 0, b = 0, c = 0;
    scheduler.schedule([&](float) { ++a; }, &target, 0.0f, false, control);
    scheduler.schedule([&](float) { ++b; }, &target, 0.0f, false, withNul);
    scheduler.schedule([&](float) { ++c; }, &target, 0.0f, false, "a");
    frames(2);
    EXPECT_EQ(a + b + c, 6);
    scheduler.unschedule("a", &target);
    EXPECT_TRUE(scheduler.isScheduled(withNul, &target));
    scheduler.unschedule(withNul, &target);
    EXPECT_TRUE(scheduler.isScheduled(control, &target));
    frames(1);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);
}

TEST_F(SchedulerTest, PausedTargetKeepsItsElapsedTime) {
    scheduler.schedule([&](float) { ++fired; }, &target, 0.5f, false, "half");
    frames(20);
    scheduler.pauseTarget(&target);
    EXPECT_TRUE(scheduler.isTargetPaused(&target));
    frames(100);
    EXPECT_EQ(fired, 0);
    scheduler.resumeTarget(&target);
    frames(9);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, PerFrameUpdatesRunByPriorityThenArrivalBeforeTimers) {
    std::vector<std::string> order;
    int a = 0, b = 0, c = 0, d = 0;
    scheduler.schedule([&](float) { order.push_back("timer"); }, &d, 0.0f, false, "t");
    scheduler.scheduleUpdate(&a, 1, false, [&](float) { order.push_back("a:1"); });
    scheduler.scheduleUpdate(&b, -5, false, [&](float) { order.push_back("b:-5"); });
    scheduler.scheduleUpdate(&c, 1, false, [&](float) { order.push_back("c:1"); });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"b:-5", "a:1", "c:1", "timer"}));
}

TEST_F(SchedulerTest, UpdateAddedOrReplacedDuringAFrameRunsFromTheNextFrame) {
    int other = 0, updates = 0;
    std::vector<float> seen;
    scheduler.scheduleUpdate(&target, 0, false, [&](float dt) {
        seen.push_back(dt);
        scheduler.scheduleUpdate(&other, 0, false, [&](float) { ++updates; });
        // Replacing its own update while it runs is safe.
        scheduler.scheduleUpdate(&target, 0, false, [&](float) { seen.push_back(-1); });
    });
    frames(1);
    EXPECT_EQ(updates, 0);
    frames(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(seen, (std::vector<float>{kFrame, -1}));
}

TEST_F(SchedulerTest, UnscheduleAllKeepsSystemUpdatesAndSecondarySchedulersCanBeUpdated) {
    Scheduler secondary;
    int ticks = 0, system = 0;
    secondary.schedule([&](float) { ++ticks; }, &target, 0.0f, false, "inner");
    scheduler.scheduleUpdate(&secondary, 0, false);  // calls secondary.update(dt)
    scheduler.scheduleUpdate(&system, Scheduler::PRIORITY_SYSTEM, false, [&](float) { ++system; });
    frames(2);
    EXPECT_EQ(ticks, 2);
    scheduler.unscheduleAll();
    frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(system, 4);
}

TEST_F(SchedulerTest, TimeScaleMultipliesTheStepOfUpdatesAndTimers) {
    std::vector<float> dts;
    scheduler.setTimeScale(1.6f);
    scheduler.scheduleUpdate(&target, 0, false, [&](float dt) { dts.push_back(dt); });
    int once = 0;
    scheduler.scheduleOnce([&](float) { ++once; }, &fired, 1.0f, false, "one second");
    frames(37);  // 37 * 1.6 / 60 = 0.987 s of game time
    EXPECT_EQ(once, 0);
    frames(1);  // 1.013 s
    EXPECT_EQ(once, 1);
    EXPECT_FLOAT_EQ(dts.front(), kFrame * 1.6f);
}

// Timers of different targets run in the order the targets were first scheduled, never in an order
// of their addresses: a game must play the same however its objects happen to be laid out. A target
// that left the schedule and comes back takes its place at the end.
TEST_F(SchedulerTest, TargetsRunInTheOrderTheyWereFirstScheduledWhateverTheirAddresses) {
    constexpr int kTargets = 40;
    int targets[kTargets] = {};
    std::vector<int> order;
    for (int i = kTargets - 1; i >= 0; --i)  // the highest address first
        scheduler.schedule([&order, i](float) { order.push_back(i); }, &targets[i], 0.0f, false, "t");
    std::vector<int> expected;
    for (int i = kTargets - 1; i >= 0; --i) expected.push_back(i);
    frames(1);
    EXPECT_EQ(order, expected);

    scheduler.unschedule("t", &targets[kTargets - 1]);
    scheduler.schedule([&order](float) { order.push_back(kTargets - 1); }, &targets[kTargets - 1], 0.0f, false, "t");
    expected.erase(expected.begin());
    expected.push_back(kTargets - 1);
    order.clear();
    frames(1);
    EXPECT_EQ(order, expected);
}

// The passes walk the lists in place: an update or timer that leaves, or one that arrives in front
// of the running one, must not make the rest of the frame skip or repeat anything.
TEST_F(SchedulerTest, ChangesDuringAPassLeaveTheRestOfThatFrameAsItStood) {
    std::vector<std::string> order;
    int a = 0, b = 0, c = 0, early = 0;
    scheduler.scheduleUpdate(&a, 0, false, [&](float) { order.push_back("a"); });
    scheduler.scheduleUpdate(&b, 0, false, [&](float) {
        order.push_back("b");
        if (order.size() > 2) return;
        scheduler.unscheduleUpdate(&a);
        scheduler.scheduleUpdate(&early, -10, false, [&](float) { order.push_back("early"); });
    });
    scheduler.scheduleUpdate(&c, 0, false, [&](float) { order.push_back("c"); });

    scheduler.schedule([&](float) { order.push_back("t1"); }, &target, 0.0f, false, "t1");
    scheduler.schedule(
        [&](float) {
            order.push_back("t2");
            scheduler.unschedule("t1", &target);
        },
        &target, 0.0f, false, "t2");
    scheduler.schedule([&](float) { order.push_back("t3"); }, &target, 0.0f, false, "t3");

    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "t1", "t2", "t3"}));
    order.clear();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "b", "c", "t2", "t3"}));
    EXPECT_EQ(scheduler.timerCount(), 2u);
}

// Ended timers and emptied targets are kept for reuse: nothing of their state may carry over.
TEST_F(SchedulerTest, TimersAndTargetsThatEndedLeaveNothingToLaterOnes) {
    int paused = 0, fresh = 0;
    scheduler.schedule([&](float) { ++fired; }, &target, 0.1f, false, "loop");
    scheduler.schedule([](float) {}, &paused, 1.0f, false, "idle");
    scheduler.pauseTarget(&paused);
    frames(33);  // the loop fired five times and is half-way to the next firing
    ASSERT_EQ(fired, 5);
    scheduler.unschedule("loop", &target);
    scheduler.unscheduleAllForTarget(&paused);
    frames(1);

    fired = 0;
    scheduler.schedule([&](float) { ++fired; }, &target, 0.0f, 0, 0.25f, false, "again");
    scheduler.schedule([&](float) { ++fired; }, &fresh, 0.1f, 2, 0.5f, false, "fresh");
    EXPECT_EQ(firingFrames(60), (std::vector<int>{15, 30, 36, 42}));
    EXPECT_FALSE(scheduler.isTargetPaused(&target));
    EXPECT_EQ(scheduler.timerCount(), 0u);
}

namespace {

// A timer alone, stepped frame by frame the plain way: the elapsed time takes every step, and the
// timer fires as often as it covers its delay or interval. Returns (frame, amount) per firing.
std::vector<std::pair<int, float>> firingsOfAPlainWalk(float interval, unsigned int repeat, float delay,
                                                        const std::vector<float>& steps) {
    std::vector<std::pair<int, float>> firings;
    double elapsed = 0;
    bool inDelay = delay > 0;
    unsigned int times = 0;
    auto fire = [&](int frame, float amount) {
        firings.emplace_back(frame, amount);
        return repeat == Scheduler::REPEAT_FOREVER || times++ < repeat;
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        elapsed += steps[i];
        while (true) {
            if (inDelay) {
                if (elapsed + Scheduler::TIME_TOLERANCE < delay) break;
                elapsed -= delay;
                inDelay = false;
                if (!fire(frame, delay)) return firings;
                if (interval <= 0) break;
            } else if (interval <= 0) {
                const float amount = static_cast<float>(elapsed);
                elapsed = 0;
                if (!fire(frame, amount)) return firings;
                break;
            } else {
                if (elapsed + Scheduler::TIME_TOLERANCE < interval) break;
                elapsed -= interval;
                if (!fire(frame, interval)) return firings;
            }
        }
    }
    return firings;
}

}  // namespace

// A timer that is not due is not visited each frame; whatever the frame steps, it must still
// fire in the frames, and with the amounts, that adding every step to its elapsed time gives.
TEST_F(SchedulerTest, TimersFireWhereAddingEveryFrameStepPutsThem) {
    std::vector<float> even(9000, kFrame);
    std::vector<float> changing;
    for (int i = 0; i < 3000; ++i) changing.push_back(i % 700 < 350 ? kFrame : (i % 3 == 0 ? 0.05f : 0.0125f));
    std::vector<float> withStill = even;
    for (int i = 200; i < 260; ++i) withStill[static_cast<size_t>(i)] = 0.0f;
    struct Case {
        const char* name;
        float interval;
        unsigned int repeat;
        float delay;
        const std::vector<float>* steps;
    };
    const Case cases[] = {
        {"0.1 s for ever", 0.1f, Scheduler::REPEAT_FOREVER, 0.0f, &even},
        {"a float second of the game", 0.99999994f, Scheduler::REPEAT_FOREVER, 0.0f, &even},
        {"delay then five of 0.35 s", 0.35f, 4, 2.5f, &even},
        {"a one-shot past the look-ahead (100 s)", 0.0f, 0, 100.0f, &even},
        {"every 90 s", 90.0f, Scheduler::REPEAT_FOREVER, 0.0f, &even},
        {"0.01 s catching up, changing steps", 0.01f, Scheduler::REPEAT_FOREVER, 0.0f, &changing},
        {"0.7 s, changing steps", 0.7f, Scheduler::REPEAT_FOREVER, 0.3f, &changing},
        {"delay then every frame, changing steps", 0.0f, Scheduler::REPEAT_FOREVER, 1.3f, &changing},
        {"0.5 s through a second of still frames", 0.5f, Scheduler::REPEAT_FOREVER, 0.0f, &withStill},
        // Leaves the elapsed time with bits far below the step's, so that long sums of it round.
        {"a delay of 1e-7 s, then every 90 s", 90.0f, Scheduler::REPEAT_FOREVER, 1e-7f, &even},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler fresh;
        int frame = 0;
        std::vector<std::pair<int, float>> seen;
        fresh.schedule([&](float amount) { seen.emplace_back(frame, amount); }, &target, c.interval, c.repeat,
                       c.delay, false, "t");
        for (float step : *c.steps) {
            ++frame;
            fresh.update(step);
        }
        const auto expected = firingsOfAPlainWalk(c.interval, c.repeat, c.delay, *c.steps);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(seen, expected);
    }
}

// Timers due in the same frame run in target order, then in the order each target's timers were
// made, whatever their intervals and whenever each timer was made.
TEST_F(SchedulerTest, TimersDueTogetherRunInTargetOrderThenInTheOrderTheyWereMade) {
    int first = 0, second = 0;
    std::vector<std::string> order;
    auto note = [&order](const char* name) { return [&order, name](float) { order.push_back(name); }; };
    scheduler.schedule(note("first:slow"), &first, 10.0f, false, "slow");
    scheduler.schedule(note("second:half"), &second, 0.5f, false, "half");
    scheduler.schedule(note("second:quarter"), &second, 0.25f, false, "quarter");
    scheduler.schedule(note("first:half"), &first, 0.5f, false, "half");
    frames(29);
    order.clear();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first:half", "second:half", "second:quarter"}));
}

// A change made by a callback applies to the rest of that frame's pass as the pass stands: a
// target behind the running one has had the frame's step, one ahead of it has not yet.
TEST_F(SchedulerTest, ChangesFromACallbackCountTheFrameOnlyForTargetsThePassHasReached) {
    struct Case {
        const char* name;
        bool changedTargetFirst;  // the changed target comes before the one whose callback changes it
        bool pause;               // pause it (resumed between frames 45 and 46); else re-arm it to 0.5 s
        int expectedFrame;
    };
    const Case cases[] = {
        {"re-armed ahead of the pass: due in this frame", false, false, 30},
        {"re-armed behind the pass: due in the next frame", true, false, 31},
        {"paused ahead of the pass: the frame's step is not counted", false, true, 76},
        {"paused behind the pass: the frame's step was counted", true, true, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler fresh;
        int changer = 0, changed = 0, frame = 0, firedAt = 0;
        auto changedTimer = [&] {
            fresh.schedule([&](float) { if (firedAt == 0) firedAt = frame; }, &changed, 1.0f, false, "loop");
        };
        auto changerTimer = [&] {
            fresh.schedule(
                [&](float) {
                    if (frame != 30) return;
                    if (c.pause) {
                        fresh.pauseTarget(&changed);
                    } else {
                        fresh.schedule([](float) {}, &changed, 0.5f, false, "loop");
                    }
                },
                &changer, 0.0f, false, "change");
        };
        if (c.changedTargetFirst) {
            changedTimer();
            changerTimer();
        } else {
            changerTimer();
            changedTimer();
        }
        for (frame = 1; frame <= 120 && firedAt == 0; ++frame) {
            if (frame == 46) fresh.resumeTarget(&changed);
            fresh.update(kFrame);
        }
        EXPECT_EQ(firedAt, c.expectedFrame);
    }
}

// A resting update is skipped in its place and counts the passes it misses (none while paused);
// woken during a pass before its place, it runs in that pass, between the same neighbours.
TEST_F(SchedulerTest, ARestingUpdateKeepsItsPlaceAndCountsThePassesItMisses) {
    std::vector<std::string> order;
    int a = 0, b = 0, c = 0, none = 0;
    bool wakeB = false;
    uint64_t skipped = 0;
    scheduler.scheduleUpdate(&a, 1, false, [&](float) {
        order.push_back("a");
        if (wakeB) scheduler.wakeUpdate(&b);
    });
    scheduler.scheduleUpdate(&b, 1, false, [&](float) { order.push_back("b"); });
    scheduler.scheduleUpdate(&c, 1, false, [&](float) { order.push_back("c"); });
    EXPECT_FALSE(scheduler.restUpdate(&none, &skipped));
    scheduler.wakeUpdate(&none);

    ASSERT_TRUE(scheduler.restUpdate(&b, &skipped));
    EXPECT_TRUE(scheduler.isUpdateResting(&b));
    frames(3);
    EXPECT_EQ(scheduler.restedPasses(&b), 3u);
    scheduler.pauseTarget(&b);
    frames(2);
    scheduler.resumeTarget(&b);
    EXPECT_EQ(skipped, 3u) << "paused passes would not have called it";
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "a", "c", "a", "c", "a", "c", "a", "c"}));

    order.clear();
    wakeB = true;
    frames(1);
    EXPECT_FALSE(scheduler.isUpdateResting(&b));
    EXPECT_EQ(skipped, 3u);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));

    // An update unscheduled while it rests leaves the count as it stood.
    ASSERT_TRUE(scheduler.restUpdate(&c, &skipped));
    frames(2);
    scheduler.unscheduleUpdate(&c);
    frames(2);
    EXPECT_EQ(skipped, 5u);

    // Its entry, handed to the next update scheduled, does not rest for it.
    int d = 0;
    scheduler.scheduleUpdate(&d, 1, false, [&](float) { order.push_back("d"); });
    order.clear();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(skipped, 5u);
}

// A rest begun or ended during a pass takes effect at the update's place as the pass stands
// there: a pass that has not reached the place yet calls the woken update and skips (and counts)
// the resting one; a pass beyond it has called it, or counted it, already. Passes nest when an
// update runs the scheduler from inside its callback; each one goes by its own place.
TEST_F(SchedulerTest, ARestOrWakeDuringAPassTakesEffectAtTheUpdatesPlaceInThatPass) {
    enum class By { a, b, c, timer, passInsideA, passInsideC };
    struct Case {
        const char* name;
        bool wake;  // else rest
        By by;
        const char* secondFrame;
        const char* thirdFrame;
        uint64_t counted;
    };
    const Case cases[] = {
        {"woken before its place", true, By::a, "abc", "abc", 1},
        {"woken behind its place", true, By::c, "ac", "abc", 2},
        {"woken by a timer", true, By::timer, "ac", "abc", 2},
        {"woken inside a pass run from before its place, behind it", true, By::passInsideA, "aacbc", "abc", 2},
        {"woken inside a pass run from behind its place, before it", true, By::passInsideC, "acabc", "abc", 2},
        {"rested before its place", false, By::a, "ac", "ac", 2},
        {"rested behind its place", false, By::c, "abc", "ac", 1},
        {"rested by a timer", false, By::timer, "abc", "ac", 1},
        {"rested by itself, woken behind its place", false, By::b, "abc", "abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler fresh;
        int a = 0, b = 0, cc = 0, frame = 0;
        bool inside = false;  // in the pass run from an update
        auto passInside = [&] {
            inside = true;
            fresh.update(kFrame);
            inside = false;
        };
        uint64_t skipped = 0;
        std::string order;
        auto change = [&] {
            if (c.wake) {
                fresh.wakeUpdate(&b);
            } else {
                fresh.restUpdate(&b, &skipped);
            }
        };
        fresh.scheduleUpdate(&a, 1, false, [&](float) {
            order += 'a';
            if (frame != 2) return;
            if (c.by == By::a || (c.by == By::passInsideC && inside)) change();
            if (c.by == By::passInsideA && !inside) passInside();
        });
        fresh.scheduleUpdate(&b, 1, false, [&](float) {
            order += 'b';
            if (frame == 2 && c.by == By::b) fresh.restUpdate(&b, &skipped);
        });
        fresh.scheduleUpdate(&cc, 1, false, [&](float) {
            order += 'c';
            if (frame != 2) return;
            if (c.by == By::c || (c.by == By::passInsideA && inside)) change();
            if (c.by == By::passInsideC && !inside) passInside();
            if (c.by == By::b) fresh.wakeUpdate(&b);
        });
        fresh.schedule([&](float) { if (frame == 2 && c.by == By::timer) change(); }, &a, 0.0f, false, "change");
        if (c.wake) {
            ASSERT_TRUE(fresh.restUpdate(&b, &skipped));
        }
        std::vector<std::string> frames;
        for (frame = 1; frame <= 3; ++frame) {
            order.clear();
            fresh.update(kFrame);
            frames.push_back(order);
        }
        EXPECT_EQ(frames[1], c.secondFrame);
        EXPECT_EQ(frames[2], c.thirdFrame);
        fresh.wakeUpdate(&b);
        EXPECT_EQ(skipped, c.counted);
    }
}

// An update back from rest takes its old place among the others, whatever came and went while it
// rested; the pass's other rules hold around it.
TEST_F(SchedulerTest, AnUpdateBackFromRestTakesItsOldPlaceAmongTheOthers) {
    int targets[5] = {};
    std::string order;
    uint64_t skipped = 0;
    auto note = [&](char name) { return [&order, name](float) { order += name; }; };
    scheduler.scheduleUpdate(&targets[0], 0, false, note('a'));
    scheduler.scheduleUpdate(&targets[1], 1, false, note('b'));
    scheduler.scheduleUpdate(&targets[2], 1, false, note('c'));
    scheduler.scheduleUpdate(&targets[3], 2, false, note('d'));
    ASSERT_TRUE(scheduler.restUpdate(&targets[1], &skipped));
    frames(1);
    EXPECT_EQ(order, "acd");
    // Meanwhile: one more of b's priority, c made again (so now last of its priority), a gone.
    scheduler.scheduleUpdate(&targets[4], 1, false, note('e'));
    scheduler.unscheduleUpdate(&targets[2]);
    scheduler.scheduleUpdate(&targets[2], 1, false, note('c'));
    scheduler.unscheduleUpdate(&targets[0]);
    scheduler.pauseTarget(&targets[1]);
    scheduler.wakeUpdate(&targets[1]);
    order.clear();
    frames(1);
    EXPECT_EQ(order, "ecd") << "paused, it keeps its place skipped";
    scheduler.resumeTarget(&targets[1]);
    order.clear();
    frames(1);
    EXPECT_EQ(order, "becd");
    EXPECT_EQ(skipped, 1u);
}

// Timers due every frame and timers due now and then, on interleaved targets, with timers made by
// callbacks on targets behind and ahead of the pass: each frame fires in target order, then in the
// order the timers were made, whatever queue each one waited in.
TEST_F(SchedulerTest, EveryFrameTimersAndOccasionalOnesFireTogetherInThePassOrder) {
    int targets[4] = {};
    int frame = 0;
    std::vector<std::string> order;
    auto note = [&](const char* name) {
        return [&order, &frame, name](float) { order.push_back(std::to_string(frame) + ":" + name); };
    };
    scheduler.schedule(note("t0:every"), &targets[0], 0.0f, false, "every");
    scheduler.schedule(
        [&](float) {
            order.push_back(std::to_string(frame) + ":t1:tenth");
            if (frame != 6) return;
            scheduler.schedule(note("t0:late"), &targets[0], 0.0f, false, "late");  // behind the pass
            scheduler.schedule(note("t3:late"), &targets[3], 0.0f, false, "late");  // ahead of it
        },
        &targets[1], 0.1f, false, "tenth");
    scheduler.schedule(
        [&](float) {
            order.push_back(std::to_string(frame) + ":t2:every");
            if (frame == 10) scheduler.scheduleOnce(note("t0:again"), &targets[0], 0.0f, false, "again");
        },
        &targets[2], 0.0f, false, "every");
    scheduler.schedule(note("t3:tenth"), &targets[3], 0.1f, false, "tenth");

    std::vector<std::string> expected;
    for (frame = 1; frame <= 20; ++frame) {
        const std::string f = std::to_string(frame) + ":";
        expected.push_back(f + "t0:every");
        if (frame >= 7) expected.push_back(f + "t0:late");
        if (frame == 11) expected.push_back(f + "t0:again");
        if (frame % 6 == 0) expected.push_back(f + "t1:tenth");
        expected.push_back(f + "t2:every");
        if (frame % 6 == 0) expected.push_back(f + "t3:tenth");
        if (frame >= 7) expected.push_back(f + "t3:late");
        scheduler.update(kFrame);
    }
    EXPECT_EQ(order, expected);
}
