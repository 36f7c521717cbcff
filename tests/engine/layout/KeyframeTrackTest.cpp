#include "engine/layout/KeyframeTrack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/TimelineAction.h"
#include "engine/layout/TimelineProperties.h"
#include "engine/layout/TimelineTrackBuilder.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using json11::Json;

// Writes down every property setter call with the exact bits of its arguments. A twisting node
// keeps something else than it is given, as nodes that adjust their values do: a tween has to
// start from what the node holds.
class RecordingNode : public Node {
public:
    static RecordingNode* create(bool twists) {
        auto* node = new RecordingNode();
        node->twists_ = twists;
        node->init();
        node->autorelease();
        return node;
    }
    void setPosition(const Vec2& position) override {
        note("position", position.x, position.y);
        Node::setPosition(twists_ ? Vec2(position.x + 1, position.y) : position);
    }
    void setScale(float scaleX, float scaleY) override {
        note("scale", scaleX, scaleY);
        Node::setScale(twists_ ? scaleX * 0.5f : scaleX, scaleY);
    }
    void setScaleX(float scaleX) override {
        note("scaleX", scaleX);
        Node::setScaleX(scaleX);
    }
    void setScaleY(float scaleY) override {
        note("scaleY", scaleY);
        Node::setScaleY(twists_ ? scaleY + 0.25f : scaleY);
    }
    void setRotation(float degrees) override {
        note("rotation", degrees);
        Node::setRotation(twists_ ? degrees + 10 : degrees);
    }
    void setOpacity(uint8_t opacity) override {
        note("opacity", opacity);
        Node::setOpacity(twists_ ? opacity / 2 : opacity);
    }
    void setColor(const Color3B& color) override {
        note("color", color.r, color.g, color.b);
        Node::setColor(twists_ ? Color3B(color.g, color.b, color.r) : color);
    }
    void setVisible(bool visible) override {
        note("visible", visible);
        Node::setVisible(visible);
    }

    std::vector<std::string> calls;

private:
    template <class... Values>
    void note(const char* what, Values... values) {
        std::string call = what;
        char text[32];
        for (double value : {static_cast<double>(values)...}) {
            std::snprintf(text, sizeof text, " %a", value);
            call += text;
        }
        calls.push_back(call);
    }

    bool twists_ = false;
};

LayoutKeyframe key(float time, Json value, LayoutEasingType easing = LayoutEasingType::Linear, float parameter = 0) {
    return {time, std::move(value), {easing, parameter}};
}

Json xy(double x, double y) { return Json::array{x, y}; }
Json rgb(int r, int g, int b) { return Json::array{r, g, b}; }

struct TrackCase {
    const char* name;
    const char* property;
    std::vector<LayoutKeyframe> keyframes;
};

std::vector<TrackCase> trackCases() {
    using E = LayoutEasingType;
    std::vector<TrackCase> cases = {
        {"one keyframe at 0", "scale", {key(0, xy(1.5, 0.5))}},
        {"one keyframe later", "opacity", {key(0.3f, 40)}},
        {"scale breathing", "scale", {key(0, xy(1, 1)), key(0.4f, xy(1.1, 0.95)), key(0.8f, xy(1, 1))}},
        {"equal times", "scale",
         {key(0, xy(0.2, 0.2), E::BackOut), key(0.2f, xy(1.2, 1.2)), key(0.2f, xy(0.9, 0.9), E::InOut, 3),
          key(0.5f, xy(1, 1))}},
        {"late start, uneven times", "position",
         {key(0.1f, xy(3, -4), E::In, 2), key(0.3f, xy(100.25, 7)), key(0.7f, xy(-20, 33.5), E::Out, 2.5f),
          key(1.1f, xy(0, 0))}},
        {"held opacity", "opacity", {key(0.25f, 0, E::Instant), key(0.75f, 255)}},
        {"opacity overshoots", "opacity", {key(0, 0, E::BackOut), key(0.3f, 250), key(0.6f, 5, E::BackIn)}},
        {"colour", "color", {key(0, rgb(255, 0, 10), E::SineInOut), key(0.45f, rgb(0, 128, 255), E::BackInOut),
                             key(0.9f, rgb(30, 200, 60))}},
        {"rotation the short way", "rotation",
         {key(0, 10, E::ElasticOut, 0.3f), key(0.5f, 350, E::BounceIn), key(0.8f, -170, E::ExponentialInOut),
          key(1.2f, 200)}},
        {"visibility", "visible", {key(0, false), key(0.2f, true), key(0.2f, false), key(0.6f, true)}},
        {"zero-length tail", "scale", {key(0, xy(1, 1)), key(0.5f, xy(2, 2)), key(0.5f, xy(3, 3))}},
    };
    // Every easing over one step, and a long row of jumps (more parts than the track holds inline).
    for (int type = 0; type <= static_cast<int>(E::ElasticInOut); ++type) {
        const auto easing = static_cast<E>(type);
        const float parameter = easing >= E::ElasticIn ? 0.45f : 2.5f;
        cases.push_back({"every easing", "scale", {key(0, xy(0.5, 2), easing, parameter), key(0.35f, xy(1.25, -1))}});
    }
    TrackCase jumps{"a long row of jumps", "opacity", {}};
    for (int i = 0; i <= 10; ++i) jumps.keyframes.push_back(key(i * 0.05f, i * 20, E::Instant));
    cases.push_back(jumps);
    return cases;
}

// Uneven frame times, with a long frame that passes several parts at once, and even ones whose
// sums land just short of or just past the keyframe times.
const std::vector<std::vector<float>> kFrameTimes = {
    {1 / 60.f, 1 / 30.f, 0.013f, 1 / 60.f, 0.21f, 1 / 60.f, 0.0f, 0.05f, 1 / 120.f}, {1 / 60.f}, {0.1f}, {0.05f}};

// Plays a timeline with the one track on its node, as a timeline's action does, frame by frame;
// `between` runs before every frame.
class Player {
public:
    Player(ActionInterval* track, RecordingNode* node, float duration) : node_(node) {
        timeline_.name = "t";
        timeline_.duration = duration;
        action_ = TimelineAction::create(nullptr, timeline_, {{node, track}});
    }
    void start() { action_->startWithTarget(node_); }
    bool frame(float dt) { return action_->stepIsDone(dt); }

private:
    LayoutTimeline timeline_;
    RefPtr<RecordingNode> node_;
    RefPtr<TimelineAction> action_;
};

class KeyframeTrackTest : public testing::EngineTest {
protected:
    void TearDown() override {
        TimelineProperties::reset();
        EngineTest::TearDown();
    }

    static void playSideBySide(const TrackCase& track, float timelineShare, const std::vector<float>& frameTimes,
                               bool twists) {
        const TimelinePropertyAnimator* animator = TimelineProperties::find(track.property);
        ASSERT_NE(animator, nullptr);
        ActionInterval* direct = KeyframeTrack::create(*animator, track.keyframes);
        ActionInterval* sequence = TimelineTrackBuilder::buildSequence(*animator, track.keyframes, Vec2::ZERO);
        ASSERT_NE(direct, nullptr);
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(direct->getDuration(), sequence->getDuration());
        RecordingNode* a = RecordingNode::create(twists);
        RecordingNode* b = RecordingNode::create(twists);
        const float duration = sequence->getDuration() * timelineShare;
        Player fromKeyframes(direct, a, duration);
        Player fromSequence(sequence, b, duration);
        for (int play = 0; play < 2; ++play) {
            fromKeyframes.start();
            fromSequence.start();
            for (size_t frame = 0; frame < 200; ++frame) {
                const float dt = frameTimes[frame % frameTimes.size()];
                const bool done = fromKeyframes.frame(dt);
                EXPECT_EQ(done, fromSequence.frame(dt));
                ASSERT_EQ(a->calls, b->calls) << "play " << play << ", frame " << frame;
                if (done) break;
            }
        }
        if (timelineShare >= 1) {
            EXPECT_FALSE(a->calls.empty());
        }
    }
};

// The keyframe track and the sequence the builder makes of the same keyframes, each on its own
// node, make the same setter calls with the same values in every frame: over every case, at
// uneven and even frame times, twice in a row, in timelines that end after, with and before the
// track, on plain and on twisting nodes.
TEST_F(KeyframeTrackTest, SetsTheNodeAsTheSequenceOfItsKeyframesDoesInEveryFrame) {
    for (const TrackCase& track : trackCases()) {
        for (float timelineShare : {1.2f, 1.0f, 0.6f}) {
            for (const std::vector<float>& frameTimes : kFrameTimes) {
                for (bool twists : {false, true}) {
                    SCOPED_TRACE(std::string(track.name) + " (" + track.property + ", timeline x" +
                                 std::to_string(timelineShare) + ", first frame " + std::to_string(frameTimes[0]) +
                                 (twists ? ", twisting node)" : ")"));
                    playSideBySide(track, timelineShare, frameTimes, twists);
                }
            }
        }
    }
}

TEST_F(KeyframeTrackTest, ACloneStartsFromTheSameKeyframes) {
    const TimelinePropertyAnimator* animator = TimelineProperties::find("position");
    const std::vector<LayoutKeyframe> keyframes = {key(0.1f, xy(1, 2), LayoutEasingType::BackOut),
                                                   key(0.3f, xy(5, 6)), key(0.4f, xy(0, 0))};
    RefPtr<KeyframeTrack> track(KeyframeTrack::create(*animator, keyframes));
    RecordingNode* a = RecordingNode::create(false);
    RecordingNode* b = RecordingNode::create(false);
    track->startWithTarget(a);
    track->update(0.5f);  // the original has run: the clone still starts at the beginning
    a->calls.clear();
    Player original(track, a, 0.4f);
    Player copy(track->clone(), b, 0.4f);
    original.start();
    copy.start();
    for (int frame = 0; frame < 30; ++frame) {
        const bool done = original.frame(1 / 60.f);
        EXPECT_EQ(done, copy.frame(1 / 60.f));
        if (done) break;
    }
    EXPECT_EQ(a->calls, b->calls);
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
}

// A built-in property's track plays from its keyframes; an animator the game registers, under a
// name of its own or a built-in one, plays through its own actions.
TEST_F(KeyframeTrackTest, OnlyTheBuiltInAnimatorsPlayFromTheirKeyframes) {
    const std::vector<LayoutKeyframe> keyframes = {key(0, 0), key(0.5f, 90)};
    auto build = [&](const char* property) {
        return TimelineTrackBuilder::build(*TimelineProperties::find(property), keyframes, Vec2::ZERO);
    };
    EXPECT_NE(dynamic_cast<KeyframeTrack*>(build("rotation")), nullptr);
    // Moved positions and the stand-alone form keep to the sequence.
    EXPECT_NE(dynamic_cast<Sequence*>(TimelineTrackBuilder::build(*TimelineProperties::find("position"),
                                                                  {key(0, xy(0, 0)), key(1, xy(1, 1))},
                                                                  Vec2(5, 5))),
              nullptr);
    EXPECT_NE(dynamic_cast<Sequence*>(TimelineTrackBuilder::build("rotation", keyframes)), nullptr);

    TimelinePropertyAnimator custom{[](Node* node, const Json& v) { node->setRotation(-v.number_value()); },
                                    [](const Json&, const Json& to, float d) -> ActionInterval* {
                                        return RotateTo::create(d, -static_cast<float>(to.number_value()));
                                    }};
    TimelineProperties::registerAnimator("rotation", custom);
    TimelineProperties::registerAnimator("spin", custom);
    for (const char* property : {"rotation", "spin"}) {
        SCOPED_TRACE(property);
        ActionInterval* track = build(property);
        EXPECT_NE(dynamic_cast<Sequence*>(track), nullptr);
        RecordingNode* node = RecordingNode::create(false);
        track->startWithTarget(node);
        track->update(1.0f);
        EXPECT_EQ(node->getRotation(), -90);
    }
    TimelineProperties::reset();
    EXPECT_NE(dynamic_cast<KeyframeTrack*>(build("rotation")), nullptr);
}

}  // namespace
}  // namespace engine
