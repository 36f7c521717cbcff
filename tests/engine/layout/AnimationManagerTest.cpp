#include "engine/layout/AnimationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/TweenFunction.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Frames of 1/20 s: every keyframe time below falls on a frame.
constexpr float kFrame = 0.05f;

// "move" lasts 1 s: the child "a" eases in from x 0 to x 100, holds opacity 0 and jumps to 255 at
// 0.75, and the timeline has a callback at 0.5 and sounds at 0.25 and 1. "still" animates nothing.
const char* kTimelines = R"([
  {"name": "move", "duration": 1,
   "callbacks": [{"time": 0.5, "name": "half"}],
   "sounds": [{"time": 0.25, "file": "pop.mp3"}, {"time": 1, "file": "end.mp3"}]},
  {"name": "still", "duration": 0.5},
  {"name": "spin", "duration": 0.5}
])";

const char* kRoot = R"({"class": "Node", "children": [
  {"class": "Node", "name": "a",
   "properties": [{"name": "position", "type": "position", "value": [7, 7]},
                  {"name": "opacity", "type": "byte", "value": 200}],
   "keyframes": {
     "move": {
       "position": [{"time": 0, "value": [0, 0], "easing": {"type": "in", "rate": 2}},
                    {"time": 1, "value": [100, 0]}],
       "opacity": [{"time": 0.25, "value": 0, "easing": "instant"}, {"time": 0.75, "value": 255}]},
     "spin": {"rotation": [{"time": 0, "value": 0, "easing": "bounceOut"}, {"time": 0.5, "value": 90}]}}},
  {"class": "Node", "name": "plain"}
]})";

class Recorder : public AnimationManagerDelegate {
public:
    void completedAnimationSequenceNamed(const std::string& name) override { completed.push_back(name); }
    std::vector<std::string> completed;
};

class AnimationManagerTest : public testing::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        write("anim.ccbi", layout(kRoot, kTimelines));
        read("anim");
    }

    void read(const std::string& file) {
        LayoutReader* reader = LayoutReader::create(NodeLoaderLibrary::createDefault());
        root_ = reader->readNodeGraphFromFile(file);
        scene_->addChild(root_);
        manager_ = reader->getAnimationManager();
        manager_->setDelegate(&recorder_);
        a_ = root_->getChildByName("a");
    }

    std::vector<std::string> soundsPlayed() const {
        std::vector<std::string> files;
        for (const auto& call : AudioEngine::callsOf("play2d")) files.push_back(call.file);
        return files;
    }

    void frames(int n) { step(n, kFrame); }

    Node* root_ = nullptr;
    Node* a_ = nullptr;
    RefPtr<AnimationManager> manager_;
    Recorder recorder_;
};

TEST_F(AnimationManagerTest, KeyframesFollowTheirEasingAndEndExactlyAtTheDuration) {
    manager_->playTimeline("move");
    EXPECT_EQ(a_->getPosition(), Vec2(0, 0));  // the values at time 0, set at once
    EXPECT_EQ(a_->getOpacity(), 0);
    frames(5);  // 0.25
    EXPECT_NEAR(a_->getPositionX(), 100 * tweenfunc::easeIn(0.25f, 2), 1e-3);
    frames(5);  // 0.5
    EXPECT_NEAR(a_->getPositionX(), 25, 1e-3);
    EXPECT_EQ(a_->getOpacity(), 0);  // instant: holds until the next keyframe
    frames(5);  // 0.75
    EXPECT_EQ(a_->getOpacity(), 255);
    frames(4);
    EXPECT_TRUE(recorder_.completed.empty());
    EXPECT_EQ(manager_->getRunningTimelineName(), "move");
    frames(1);  // 1.0
    EXPECT_EQ(a_->getPosition(), Vec2(100, 0));
    EXPECT_EQ(recorder_.completed, std::vector<std::string>{"move"});
    EXPECT_FALSE(manager_->isTimelineRunning());
    EXPECT_FLOAT_EQ(manager_->getTimelineDuration("move"), 1);
}

TEST_F(AnimationManagerTest, CallbackAndSoundKeyframesFireAtTheirTimes) {
    std::vector<std::string> order;
    manager_->setCallFunc("half", [&] { order.push_back("half at x " + std::to_string(int(a_->getPositionX()))); });
    manager_->setCompletedCallback([&](const std::string& name) {
        order.push_back("completed " + name + " after " + std::to_string(soundsPlayed().size()) + " sounds");
    });
    LayoutSwitches::shared().timelineSoundPrefix = [] { return "sfx/"; };
    write("sfx/pop.mp3", "x");
    write("sfx/end.mp3", "x");

    manager_->playTimeline("move");
    frames(4);
    EXPECT_TRUE(soundsPlayed().empty());
    frames(1);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sfx/pop.mp3"});
    EXPECT_EQ(AudioEngine::callsOf("play2d")[0].volume, 1.0f);
    frames(5);
    EXPECT_EQ(order, std::vector<std::string>{"half at x 25"});
    frames(10);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sfx/pop.mp3", "sfx/end.mp3"}));
    EXPECT_EQ(order.back(), "completed move after 2 sounds");
}

TEST_F(AnimationManagerTest, SoundKeyframesAreSilentWhileTheSwitchIsOff) {
    bool soundOn = false;
    LayoutSwitches::shared().timelineAudio = [&] { return soundOn; };
    manager_->playTimeline("move");
    frames(10);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_NEAR(a_->getPositionX(), 25, 1e-3);  // the other keyframes run
    soundOn = true;
    frames(10);
    EXPECT_EQ(soundsPlayed().size(), 1u);  // the next sound keyframe plays
}

TEST_F(AnimationManagerTest, AMissingTimelineLastsZeroAndCompletesOnTheNextFrame) {
    manager_->playTimeline("move");
    frames(2);
    manager_->playTimeline("nothing");
    EXPECT_EQ(manager_->getTimelineDuration("nothing"), 0);
    EXPECT_TRUE(recorder_.completed.empty());  // not inside the call
    EXPECT_EQ(manager_->getRunningTimelineName(), "move");  // and no node changed
    frames(1);
    EXPECT_EQ(recorder_.completed, std::vector<std::string>{"nothing"});
    ASSERT_EQ(AnimationManager::playRecords().size(), 2u);
    EXPECT_FALSE(AnimationManager::playRecords()[1].found);
}

TEST_F(AnimationManagerTest, ReplayingFromTheCompletionLoopsWithoutRecursion) {
    std::string looping = "nothing";
    int plays = 0;
    manager_->setCompletedCallback([&](const std::string& name) {
        if (name != looping) return;
        ++plays;
        manager_->playTimeline(name);
    });
    manager_->playTimeline("nothing");
    frames(3);
    EXPECT_EQ(plays, 3);  // one completion per frame

    looping = "spin";
    plays = 0;
    manager_->playTimeline("spin");
    frames(30);  // 1.5 s of a 0.5 s timeline, restarted from its own completion
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(manager_->getRunningTimelineName(), "spin");
}

// The running name is that of the timeline played last while it runs, and "" from its completion
// on; a missing timeline waiting to complete leaves it alone.
TEST_F(AnimationManagerTest, TheRunningNameIsThatOfThePlayStillRunning) {
    std::vector<std::string> namesAtCompletion;
    manager_->setCompletedCallback(
        [&](const std::string&) { namesAtCompletion.push_back(manager_->getRunningTimelineName()); });
    manager_->playTimeline("still");
    EXPECT_EQ(manager_->getRunningTimelineName(), "still");
    manager_->playTimeline("spin");  // stops "still"
    EXPECT_EQ(manager_->getRunningTimelineName(), "spin");
    manager_->playTimeline("nothing");
    EXPECT_EQ(manager_->getRunningTimelineName(), "spin");
    frames(10);  // "nothing" completes on the first frame, "spin" on the tenth
    EXPECT_EQ(manager_->getRunningTimelineName(), "");
    manager_->playTimeline("still");
    EXPECT_EQ(manager_->getRunningTimelineName(), "still");
    frames(10);
    EXPECT_EQ(namesAtCompletion, (std::vector<std::string>{"spin", "", ""}));
    EXPECT_EQ(manager_->getRunningTimelineName(), "");
}

// An idle loop replays a timeline without tracks from its completion, every loop of every piece
// of the board: the manager plays it again on the action that just completed, not on a new one.
TEST_F(AnimationManagerTest, ALoopWithoutTracksPlaysOnItsStoppedActionsAgain) {
    int plays = 0;
    size_t actionsMade = 0;
    manager_->setCompletedCallback([&](const std::string& name) {
        if (name != "still") return;
        ++plays;
        const size_t pending = AutoreleasePool::current().size();
        manager_->playTimeline(name);
        actionsMade += AutoreleasePool::current().size() - pending;  // a new action is autoreleased
    });
    manager_->playTimeline("still");
    frames(100);  // 5 s of a 0.5 s timeline
    EXPECT_EQ(plays, 10);
    EXPECT_EQ(actionsMade, 0u);
    EXPECT_EQ(manager_->getRunningTimelineName(), "still");
    EXPECT_EQ(root_->getNumberOfRunningActions(), 1u);

    // A timeline with tracks gets a fresh action at every play, and the loop goes on after it.
    manager_->playTimeline("spin");
    frames(10);
    EXPECT_EQ(a_->getRotation(), 90);
    manager_->playTimeline("still");
    frames(20);
    EXPECT_EQ(plays, 12);
}

// A loop of a timeline with tracks, replayed from its completion, plays its tracks and keyframes
// again on the same actions, frame for frame as the first time.
TEST_F(AnimationManagerTest, ALoopWithTracksPlaysEveryLoopAlikeWithoutNewActions) {
    std::vector<std::string> keyframes;
    manager_->setCallFunc("half", [&] { keyframes.push_back("half"); });
    LayoutSwitches::shared().timelineSoundPrefix = [] { return "sfx/"; };
    write("sfx/pop.mp3", "x");
    write("sfx/end.mp3", "x");
    size_t actionsMade = 0;
    manager_->setCompletedCallback([&](const std::string& name) {
        keyframes.push_back(name);
        const size_t pending = AutoreleasePool::current().size();
        manager_->playTimeline(name);
        actionsMade += AutoreleasePool::current().size() - pending;
    });
    manager_->playTimeline("move");
    std::vector<std::pair<Vec2, uint8_t>> seen;
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        seen.emplace_back(a_->getPosition(), a_->getOpacity());
    }
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(seen[frame], seen[frame + 20]);
        EXPECT_EQ(seen[frame], seen[frame + 40]);
    }
    EXPECT_EQ(seen[19].first, Vec2(0, 0));  // each loop's end is the next one's start
    EXPECT_EQ(keyframes, (std::vector<std::string>{"half", "move", "half", "move", "half", "move"}));
    EXPECT_EQ(soundsPlayed().size(), 6u);
    EXPECT_EQ(actionsMade, 0u);
}

// A timeline that only counts time rests between its start and its end, and still ends on the
// frames where a plain count of the same frame times at the same pace reaches its duration: when
// the frame time or the pace changes while it rests too.
TEST_F(AnimationManagerTest, ALoopThatOnlyCountsTimeEndsWhereAPlainCountOfItsTimeDoes) {
    int frame = 0;
    std::vector<int> ends;
    manager_->setCompletedCallback([&](const std::string& name) {
        ends.push_back(frame);
        manager_->playTimeline(name);
    });
    RefPtr<DelayTime> count = DelayTime::create(manager_->getTimelineDuration("still"));
    count->startWithTarget(root_);
    std::vector<int> expected;
    const auto run = [&](int frames, float dt, float speed) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            step(1, dt);
            count->step(dt * speed);
            if (!count->isDone()) continue;
            expected.push_back(frame);
            count->startWithTarget(root_);
        }
    };
    manager_->playTimeline("still");
    run(25, 1 / 60.f, 1);
    run(13, 1 / 45.f, 1);
    manager_->setAnimationSpeed(1.5f);
    run(40, 1 / 45.f, 1.5f);
    manager_->setAnimationSpeed(0.3f);
    run(50, 1 / 60.f, 0.3f);
    EXPECT_EQ(ends, expected);
    EXPECT_GE(ends.size(), 4u);
}

// A loop played again from its completion rests through its next loop at once. A completion that
// also changes the speed has the next loop counted at the new speed from its first step.
TEST_F(AnimationManagerTest, ALoopWhoseCompletionChangesItsSpeedCountsTheNewSpeedFromItsFirstStep) {
    const float speeds[] = {1.f, 2.5f, 2.5f, 0.5f, 1.f, 3.f};
    int frame = 0;
    std::vector<int> ends;
    manager_->setCompletedCallback([&](const std::string& name) {
        ends.push_back(frame);
        manager_->playTimeline(name);
        manager_->setAnimationSpeed(speeds[ends.size() % std::size(speeds)]);
    });
    RefPtr<DelayTime> count = DelayTime::create(manager_->getTimelineDuration("still"));
    count->startWithTarget(root_);
    std::vector<int> expected;
    manager_->playTimeline("still");
    for (frame = 1; frame <= 200; ++frame) {
        step(1, 1 / 60.f);
        count->step(1 / 60.f * speeds[expected.size() % std::size(speeds)]);
        if (!count->isDone()) continue;
        expected.push_back(frame);
        count->startWithTarget(root_);
    }
    EXPECT_EQ(ends, expected);
    EXPECT_GE(ends.size(), 8u);
}

// The action of a stopped timeline that only counts time plays the next one: it counts the new
// duration from its start, also after it rested on the old one.
TEST_F(AnimationManagerTest, AnActionThatCountedOneDurationCountsTheNextTimelinesOwn) {
    write("waits.ccbi", layout(R"({"class": "Node"})",
                               R"([{"name": "short", "duration": 0.25}, {"name": "long", "duration": 0.5}])"));
    read("waits");
    int frame = 0;
    std::vector<std::pair<std::string, int>> ends;
    manager_->setCompletedCallback([&](const std::string& name) {
        ends.emplace_back(name, frame);
        if (name == "short") manager_->playTimeline(name);
    });
    const auto run = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            frames(1);
        }
    };
    manager_->playTimeline("short");
    run(12);
    const size_t pending = AutoreleasePool::current().size();
    manager_->playTimeline("long");
    EXPECT_EQ(AutoreleasePool::current().size(), pending);  // the stopped action plays it
    run(12);
    EXPECT_EQ(ends, (std::vector<std::pair<std::string, int>>{{"short", 5}, {"short", 10}, {"long", 22}}));
}

// Steps forever, noting each step.
class StepProbe : public Action {
public:
    explicit StepProbe(std::vector<std::string>& log) : log_(log) { autorelease(); }
    Action* clone() const override { return new StepProbe(log_); }
    bool isDone() const override { return false; }
    void step(float) override { log_.push_back("probe"); }

private:
    std::vector<std::string>& log_;
};

// A replayed timeline goes to the end of its root's actions, as a new action would, so the
// order of the root's actions changes with each loop; and a replay after the root's actions were
// taken away plays on.
TEST_F(AnimationManagerTest, ALoopKeepsTheOrderOfTheRootsActions) {
    std::vector<std::string> log;
    manager_->setCompletedCallback([&](const std::string& name) {
        log.push_back(name);
        manager_->playTimeline(name);
    });
    manager_->playTimeline("still");
    root_->runAction(new StepProbe(log));
    frames(20);  // two loops of 0.5 s
    const std::vector<std::string> firstEnd{"still", "probe"};
    const std::vector<std::string> secondEnd{"probe", "still"};
    ASSERT_EQ(log.size(), 22u);
    EXPECT_EQ(std::vector<std::string>(log.begin() + 9, log.begin() + 11), firstEnd);
    EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()), secondEnd);

    log.clear();
    manager_->setCompletedCallback([&](const std::string& name) {
        log.push_back(name);
        root_->stopAllActions();
        root_->runAction(new StepProbe(log));
        manager_->playTimeline(name);
    });
    frames(20);
    EXPECT_EQ(std::count(log.begin(), log.end(), "still"), 2);
}

TEST_F(AnimationManagerTest, StartingATimelineResetsWhatItLeavesAloneToTheBaseValues) {
    manager_->playTimeline("move");
    frames(20);
    EXPECT_EQ(a_->getPosition(), Vec2(100, 0));
    manager_->playTimeline("still");
    EXPECT_EQ(a_->getPosition(), Vec2(7, 7));
    EXPECT_EQ(a_->getOpacity(), 200);

    manager_->playTimeline("move");
    frames(5);
    manager_->playTimeline("spin");  // stops "move" where it was
    frames(20);
    EXPECT_EQ(a_->getRotation(), 90);
    EXPECT_EQ(a_->getPosition(), Vec2(7, 7));
    EXPECT_EQ(recorder_.completed, (std::vector<std::string>{"move", "spin"}));
}

// A pooled layer plays one timeline again and again, each play after the last one ended: the
// tracks the first play made play the later ones, frame for frame as new ones would.
TEST_F(AnimationManagerTest, ATimelinePlayedAgainAfterItsEndPlaysOnTheTracksItMadeBefore) {
    auto play = [&](size_t* objectsMade) {
        const size_t pending = AutoreleasePool::current().size();
        manager_->playTimeline("move");
        *objectsMade = AutoreleasePool::current().size() - pending;  // new actions are autoreleased
        std::vector<std::pair<Vec2, uint8_t>> seen;
        for (int frame = 0; frame < 20; ++frame) {
            frames(1);
            seen.emplace_back(a_->getPosition(), a_->getOpacity());
        }
        return seen;
    };
    size_t first = 0;
    size_t again = 0;
    const auto firstPlay = play(&first);
    a_->setPosition(Vec2(-3, -3));
    const auto secondPlay = play(&again);
    EXPECT_GT(first, 0u);
    EXPECT_EQ(again, 0u);
    EXPECT_EQ(secondPlay, firstPlay);
    EXPECT_EQ(recorder_.completed, (std::vector<std::string>{"move", "move"}));

    // Tracks made before an animator of theirs was replaced are made anew.
    TimelineProperties::registerAnimator(
        "position", {[](Node* node, const json11::Json& v) {
                         node->setPosition(Vec2(static_cast<float>(v[0].number_value()), 50));
                     },
                     [](const json11::Json&, const json11::Json& to, float d) -> ActionInterval* {
                         return MoveTo::create(d, Vec2(static_cast<float>(to[0].number_value()), 50));
                     }});
    const auto replaced = play(&again);
    EXPECT_GT(again, 0u);
    EXPECT_EQ(replaced.back().first, Vec2(100, 50));
}

// An action that moves the file's root is not kept past its end: it would keep the root, and
// with it the manager the root holds.
TEST_F(AnimationManagerTest, NoActionThatMovesTheRootIsKeptPastItsEnd) {
    write("root.ccbi", layout(R"({"class": "Node", "keyframes": {"spin": {
        "rotation": [{"time": 0, "value": 0}, {"time": 0.5, "value": 30}]}}})",
                              R"([{"name": "spin", "duration": 0.5}])"));
    read("root");
    frames(1);  // the autorelease pool lets the read go
    const unsigned held = root_->getReferenceCount();
    manager_->playTimeline("spin");
    frames(11);
    EXPECT_EQ(root_->getRotation(), 30);
    EXPECT_EQ(recorder_.completed, std::vector<std::string>{"spin"});
    EXPECT_EQ(root_->getReferenceCount(), held);
}

// The manager holds the nodes it animates, so that a timeline can still play on one taken out of
// the tree, but not the file's root, which holds the manager.
TEST_F(AnimationManagerTest, TheManagerHoldsItsAnimatedNodesButNotItsRoot) {
    frames(1);  // the autorelease pool lets the read go
    RefPtr<Node> animated(a_);
    RefPtr<Node> plain(root_->getChildByName("plain"));
    const unsigned rootHeld = root_->getReferenceCount();
    EXPECT_EQ(animated->getReferenceCount(), plain->getReferenceCount() + 1);
    manager_ = nullptr;
    EXPECT_EQ(animated->getReferenceCount(), plain->getReferenceCount());
    EXPECT_EQ(root_->getReferenceCount(), rootHeld);
}

// Every property a file animates starts each play from its first keyframe in the timeline, or
// else from the node's own value in the file, however the node was changed in between.
TEST_F(AnimationManagerTest, EveryBuiltInPropertyStartsFromItsFirstKeyframeOrItsBaseValue) {
    write("props.ccbi", layout(R"({"class": "Node", "children": [{"class": "Node", "name": "p",
        "properties": [{"name": "position", "type": "position", "value": [3.5, -2]},
                       {"name": "scale", "type": "scaleLock", "value": [1.5, 0.25]},
                       {"name": "rotation", "type": "degrees", "value": 30},
                       {"name": "opacity", "type": "byte", "value": 40},
                       {"name": "color", "type": "color3", "value": [10, 20, 30]},
                       {"name": "visible", "type": "check", "value": false}],
        "keyframes": {"all": {"position": [{"time": 0, "value": [8, 9]}], "scale": [{"time": 0, "value": [2, 3]}],
                              "rotation": [{"time": 0, "value": 45}], "opacity": [{"time": 0, "value": 250}],
                              "color": [{"time": 0, "value": [200, 100, 50]}],
                              "visible": [{"time": 0, "value": true}]}}}]})",
                               R"([{"name": "all", "duration": 0.5}, {"name": "none", "duration": 0.5}])"));
    read("props");
    Node* p = root_->getChildByName("p");
    struct Seen {
        Vec2 position;
        float scaleX, scaleY, rotation;
        int opacity;
        Color3B color;
        bool visible;
    };
    auto seen = [&] {
        return Seen{p->getPosition(), p->getScaleX(), p->getScaleY(), p->getRotation(), p->getOpacity(),
                    p->getColor(),    p->isVisible()};
    };
    auto scramble = [&] {
        p->setPosition(Vec2(-1, -1));
        p->setScale(9, 9);
        p->setRotation(-5);
        p->setOpacity(1);
        p->setColor(Color3B(1, 1, 1));
        p->setVisible(!p->isVisible());
    };
    const Seen base{Vec2(3.5f, -2), 1.5f, 0.25f, 30, 40, Color3B(10, 20, 30), false};
    const Seen keyed{Vec2(8, 9), 2, 3, 45, 250, Color3B(200, 100, 50), true};
    const std::pair<const char*, Seen> plays[] = {{"all", keyed}, {"none", base}, {"all", keyed}, {"none", base}};
    for (const auto& [timeline, expected] : plays) {
        SCOPED_TRACE(timeline);
        scramble();
        manager_->playTimeline(timeline);
        const Seen now = seen();
        EXPECT_EQ(now.position, expected.position);
        EXPECT_EQ(now.scaleX, expected.scaleX);
        EXPECT_EQ(now.scaleY, expected.scaleY);
        EXPECT_EQ(now.rotation, expected.rotation);
        EXPECT_EQ(now.opacity, expected.opacity);
        EXPECT_EQ(now.color, expected.color);
        EXPECT_EQ(now.visible, expected.visible);
        frames(10);
    }
}

// A built-in animator replaced by another after a timeline was first played sets that timeline's
// start values from then on.
TEST_F(AnimationManagerTest, AnAnimatorReplacedAfterTheFirstPlaySetsTheStartValues) {
    manager_->playTimeline("still");
    EXPECT_EQ(a_->getPosition(), Vec2(7, 7));
    std::vector<double> xs;
    TimelineProperties::registerAnimator("position", {[&](Node*, const json11::Json& v) {
                                                          xs.push_back(v[0].number_value());
                                                      },
                                                      nullptr});
    a_->setPosition(Vec2(1, 1));
    manager_->playTimeline("still");
    EXPECT_EQ(xs, std::vector<double>{7});
    EXPECT_EQ(a_->getPosition(), Vec2(1, 1));
}

TEST_F(AnimationManagerTest, GetNodeAniByNameReplaysOneNodesTrackMovedByTheOffset) {
    EXPECT_EQ(manager_->getNodeAniByName("move", root_->getChildByName("plain"), Vec2::ONE), nullptr);
    EXPECT_EQ(manager_->getNodeAniByName("nothing", a_, Vec2::ONE), nullptr);

    Action* replay = manager_->getNodeAniByName("move", a_, Vec2(300, 40));
    ASSERT_NE(replay, nullptr);
    Node* piece = Node::create();
    scene_->addChild(piece);
    piece->runAction(replay);
    frames(1);
    EXPECT_NEAR(piece->getPositionX(), 300 + 100 * tweenfunc::easeIn(0.05f, 2), 1e-3);
    EXPECT_NEAR(piece->getPositionY(), 40, 1e-3);
    frames(9);
    EXPECT_NEAR(piece->getPositionX(), 325, 1e-3);
    frames(10);
    EXPECT_EQ(piece->getPosition(), Vec2(400, 40));
    EXPECT_EQ(piece->getOpacity(), 255);
    EXPECT_EQ(a_->getPosition(), Vec2(7, 7));  // the layout's own node is left alone
}

TEST_F(AnimationManagerTest, SpeedScalesThePace) {
    manager_->setAnimationSpeed(2);
    manager_->playTimeline("move");
    frames(10);
    EXPECT_EQ(a_->getPosition(), Vec2(100, 0));
    EXPECT_EQ(recorder_.completed, std::vector<std::string>{"move"});
}

TEST_F(AnimationManagerTest, TimelinesPauseWithTheirRootOutsideTheScene) {
    RefPtr<Node> keep(root_);
    manager_->playTimeline("move");
    frames(5);
    root_->removeFromParentAndCleanup(false);
    frames(10);
    EXPECT_NEAR(a_->getPositionX(), 100 * tweenfunc::easeIn(0.25f, 2), 1e-3);
    scene_->addChild(root_);
    frames(15);
    EXPECT_EQ(recorder_.completed, std::vector<std::string>{"move"});
}

TEST_F(AnimationManagerTest, CleaningUpTheRootStopsTheTimelineForGood) {
    RefPtr<Node> keep(root_);
    manager_->playTimeline("move");
    frames(5);
    root_->removeFromParentAndCleanup(true);
    frames(1);
    EXPECT_FALSE(manager_->isTimelineRunning());
    scene_->addChild(root_);
    frames(30);
    EXPECT_TRUE(recorder_.completed.empty());
    manager_->playTimeline("spin");  // and it plays again afterwards
    frames(10);
    EXPECT_EQ(recorder_.completed, std::vector<std::string>{"spin"});
}

TEST_F(AnimationManagerTest, RegisteredPropertiesAreAnimatedByTheirOwnActions) {
    std::vector<int> frameIndices;
    // Stands in for the game's frame-index action: the tween turns the node to the index in degrees.
    TimelineProperties::registerAnimator(
        "frameIndex", {[&](Node*, const json11::Json& v) { frameIndices.push_back(v.int_value()); },
                       [](const json11::Json&, const json11::Json& to, float d) -> ActionInterval* {
                           return RotateTo::create(d, static_cast<float>(to.int_value()));
                       }});
    write("frames.ccbi", layout(R"({"class": "Node", "name": "f", "properties": [
        {"name": "frameIndex", "type": "byte", "value": 3}],
        "keyframes": {"show": {"frameIndex": [{"time": 0, "value": 0}, {"time": 0.5, "value": 10}]}}})",
                                R"([{"name": "show", "duration": 0.5}, {"name": "hide", "duration": 0.5}])"));
    read("frames");
    manager_->playTimeline("show");
    EXPECT_EQ(frameIndices, std::vector<int>{0});
    frames(10);
    EXPECT_EQ(root_->getRotation(), 10);  // the registered tween ran (here as a rotation)
    manager_->playTimeline("hide");
    EXPECT_EQ(frameIndices.back(), 3);  // base value
}

TEST_F(AnimationManagerTest, ALongTrackOfJumpsSetsEveryKeyframeAtItsTime) {
    // Eleven keyframes, each held until the next: a wait and a set per keyframe after the first.
    std::string keyframes;
    for (int i = 0; i <= 10; ++i) {
        if (i > 0) keyframes += ", ";
        keyframes += R"({"time": )" + std::to_string(i * 0.05) + R"(, "value": )" + std::to_string(i * 20) +
                     R"(, "easing": "instant"})";
    }
    write("long.ccbi", layout(R"({"class": "Node", "keyframes": {"blink": {"opacity": [)" + keyframes + "]}}}",
                              R"([{"name": "blink", "duration": 0.5}])"));
    read("long");
    manager_->playTimeline("blink");
    std::vector<int> seen{root_->getOpacity()};
    for (int i = 0; i < 10; ++i) {
        frames(1);
        seen.push_back(root_->getOpacity());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200}));
}

// The managers of every read of one file share what a timeline sets and plays, worked out once;
// an animator registered later for a property of the file still reaches every manager's play.
TEST_F(AnimationManagerTest, ManagersOfOneFileShareTheirPlansUntilAPropertyGainsAnAnimator) {
    write("glow.ccbi", layout(R"({"class": "Node", "children": [{"class": "Node", "name": "g",
        "keyframes": {"show": {"glow": [{"time": 0, "value": 4}, {"time": 0.5, "value": 9}],
                               "rotation": [{"time": 0, "value": 0}, {"time": 0.5, "value": 20}]}}}]})",
                              R"([{"name": "show", "duration": 0.5}])"));
    read("glow");
    RefPtr<AnimationManager> first = manager_;
    Node* firstNode = a_ = root_->getChildByName("g");
    first->playTimeline("show");
    frames(10);
    read("glow");
    Node* secondNode = root_->getChildByName("g");
    manager_->playTimeline("show");
    frames(10);
    EXPECT_EQ(firstNode->getRotation(), 20);
    EXPECT_EQ(secondNode->getRotation(), 20);  // the second read plays on its own nodes

    std::vector<std::pair<Node*, int>> glows;
    TimelineProperties::registerAnimator("glow", {[&](Node* node, const json11::Json& v) {
                                                      glows.emplace_back(node, v.int_value());
                                                  },
                                                  nullptr});
    manager_->playTimeline("show");
    first->playTimeline("show");
    read("glow");
    manager_->playTimeline("show");
    Node* thirdNode = root_->getChildByName("g");
    EXPECT_EQ(glows, (std::vector<std::pair<Node*, int>>{{secondNode, 4}, {firstNode, 4}, {thirdNode, 4}}));
    frames(10);
    EXPECT_NE(std::find(glows.begin(), glows.end(), std::make_pair(thirdNode, 9)), glows.end());
}

TEST_F(AnimationManagerTest, TheAutoPlayTimelineStartsWhenTheFileIsRead) {
    write("auto.ccbi", layout(R"({"class": "Node", "keyframes": {"Default Timeline": {
        "rotation": [{"time": 0, "value": 0}, {"time": 0.5, "value": 30}]}}})",
                              R"([{"name": "Default Timeline", "duration": 0.5}])",
                              R"("autoPlay": "Default Timeline", )"));
    read("auto");
    EXPECT_EQ(manager_->getAutoPlayTimeline(), AnimationManager::DEFAULT_TIMELINE);
    EXPECT_EQ(manager_->getRunningTimelineName(), "Default Timeline");
    frames(10);
    EXPECT_EQ(root_->getRotation(), 30);
}

}  // namespace
}  // namespace engine
