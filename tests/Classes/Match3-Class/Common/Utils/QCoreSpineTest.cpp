/*
 * Plays animations on QCoreSpine nodes made from a small skeleton written to a temporary folder,
 * and checks naming, caching, callbacks, random playback, events and loading from a layout. Most
 * tests take a node from spine(), which adds it to the running scene, and then move time on with
 * frames(), at 60 frames a second. Atlases and skeleton data sit in static maps that outlive a
 * node, so SetUp empties them. The play functions differ in what they reset, and much of the code
 * is about that difference.
 */
#include "Match3-Class/Common/Utils/QCoreSpine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "Classes/AudioFixture.h"
#include "Classes/Common/Widgets/LayoutFilesTest.h"
#include "Match3-Class/Common/Utils/QCoreSpineLoader.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoaderLibrary.h"

using strings = std::vector<std::string>;

namespace {

// "in" 0.5 s with a sound event and a plain event at 0.25 s; short idles for random play.
const char* kSkeleton = R"({"format": "skeleton", "version": 1,
  "events": [{"name": "pop", "audio": "sfx_pop.mp3"}, {"name": "hit"}],
  "animations": [
    {"name": "in", "duration": 0.5, "events": [{"time": 0.25, "name": "pop"}, {"time": 0.25, "name": "hit"}]},
    {"name": "idle", "duration": 1.0},
    {"name": "idle_b", "duration": 0.05},
    {"name": "out", "duration": 0.25},
    {"name": "pops", "duration": 0.5, "events": [{"time": 0.01, "name": "pop"}, {"time": 0.05, "name": "pop"},
                                                {"time": 0.2, "name": "pop"}]}]})";
const char* kAtlas = R"({"format": "atlas", "version": 1, "pages": [{"file": "s_sea.png", "size": [64, 64]}]})";

}  // namespace

class QCoreSpineTest : public game_test::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        putSounds({"sfx_pop.mp3"});
        frames(60);  // past the start of the sound gate
        files_.emplace();
        // The same content under three names: with one dot, with two and with none, for the rule
        // that derives the data name.
        for (const char* name : {"s_appLoading.skel", "s_two.dots.skel", "s_plain"}) files_->write(name, kSkeleton);
        files_->write("s_appLoading.atlas", kAtlas);
        // The maps are static and also remember failed reads, so entries left by an earlier test
        // would hide the files just written.
        QCoreSpine::_mAtlasMap.clear();
        QCoreSpine::_mSkeletonDataMap.clear();
    }
    void TearDown() override {
        // The folder stays in place until the base fixture has been taken down.
        AudioFixture::TearDown();
        files_.reset();
    }

    QCoreSpine* spine(const std::string& file = "s_appLoading.skel") {
        QCoreSpine* node = QCoreSpine::createWithBinaryFile(file, "s_appLoading.atlas", 1);
        EXPECT_NE(node, nullptr);
        runningScene()->addChild(node);
        return node;
    }

    std::optional<LayoutFolder> files_;
    int calls = 0;
    int otherCalls = 0;
    strings exits;
};

TEST_F(QCoreSpineTest, DataNamesComeFromTheSkeletonFileUpToItsFirstDot) {
    EXPECT_EQ(spine("s_appLoading.skel")->getDataName(), "s_appLoading");
    // The name is cut at the first dot, not at the extension, so two files that differ only after
    // that dot share a data name.
    EXPECT_EQ(spine("s_two.dots.skel")->getDataName(), "s_two");
    EXPECT_EQ(spine("s_plain")->getDataName(), "s_plain");
    EXPECT_EQ(QCoreSpine::createWithJsonFile("s_appLoading.skel", "s_appLoading.atlas", 1)->getDataName(),
              "s_appLoading");
    QCoreSpine* cached = QCoreSpine::createWithBinaryFileAndCache("s_appLoading.skel", "s_appLoading.atlas", 0.5f);
    // The cached form and createWithData() leave the data name empty, so code that identifies
    // nodes by it cannot use them.
    EXPECT_EQ(cached->getDataName(), "");
    EXPECT_FLOAT_EQ(cached->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(cached->getAnimDuration("in"), 0.5f);
    EXPECT_EQ(QCoreSpine::createWithData(cached->getSharedSkeletonData(), false)->getDataName(), "");
}

TEST_F(QCoreSpineTest, TheCachesReadEachFileOnceAndKeyTheDataByTheSkeletonFile) {
    auto atlas = QCoreSpine::getAtlasByName("s_appLoading.atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(QCoreSpine::getAtlasByName("s_appLoading.atlas"), atlas);
    auto data = QCoreSpine::getSkeletonDataByName("s_appLoading.skel", atlas);
    // The atlas argument is not part of the key: with a null atlas the stored data still comes
    // back, so the first caller's atlas decides.
    EXPECT_EQ(QCoreSpine::getSkeletonDataByName("s_appLoading.skel", nullptr), data);

    QCoreSpine* a = QCoreSpine::createWithBinaryFileAndCache("s_appLoading.skel", "s_appLoading.atlas", 1);
    QCoreSpine* b = QCoreSpine::createWithBinaryFileAndCache("s_appLoading.skel", "s_appLoading.atlas", 1);
    EXPECT_EQ(a->getSharedSkeletonData(), data);
    EXPECT_EQ(b->getSharedSkeletonData(), data);

    // A file that could not be read stays empty, even once it appears.
    EXPECT_EQ(QCoreSpine::getSkeletonDataByName("s_later.skel", atlas), nullptr);
    files_->write("s_later.skel", kSkeleton);
    // The failure itself is cached, so the file has to exist before it is first asked for.
    EXPECT_EQ(QCoreSpine::getSkeletonDataByName("s_later.skel", atlas), nullptr);
    QCoreSpine* empty = QCoreSpine::createWithBinaryFileAndCache("s_later.skel", "s_appLoading.atlas", 1);
    // Missing data gives a node without animations, not null, so a null check does not reveal a
    // failed read.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getSkeletonData().getAnimations().empty());
}

TEST_F(QCoreSpineTest, ClearingForgetsTheCallbackAfterTheFirstCompletion) {
    struct Case {
        bool clear;
        int expectedCalls;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 3}}) {
        calls = 0;
        QCoreSpine* node = spine();
        node->playSpineAnim("out", [this] { ++calls; }, false, true, 0, c.clear);  // looping
        // "out" lasts 0.25 s, which is 15 frames, so its first loop ends on the next one.
        frames(14);
        EXPECT_EQ(calls, 0);
        frames(1);
        EXPECT_EQ(calls, 1);
        // 55 frames have run by now, and loops ended at 15, 30 and 45: three calls if the callback
        // is kept, one if it is cleared.
        frames(40);  // two more loops end
        EXPECT_EQ(calls, c.expectedCalls) << "clear " << c.clear;
        node->removeFromParent();
    }
}

TEST_F(QCoreSpineTest, ImmediateFormKeepsANewCallbackSetByTheCallbackButTheDelayedFormLosesIt) {
    QCoreSpine* now = spine();
    // Here the old callback is let go before it is called, so the one it sets survives and runs
    // when the second "out" ends, at about frame 30.
    now->playSpineAnim("out", [&] { ++calls, now->playSpineAnim("out", [this] { ++otherCalls; }, false, false, 0, true); },
                       false, false, 0, true);
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(otherCalls, 1);

    calls = otherCalls = 0;
    QCoreSpine* later = spine();
    // With a delay, the clearing comes after the call and also wipes the callback just set. The
    // first call comes near frame 21 (6 + 15) and the nested play ends near 36, so 60 frames would
    // show a second call.
    later->playSpineAnim("out", [&] { ++calls, later->playSpineAnim("out", [this] { ++otherCalls; }, false, false, 0, true); },
                         false, false, 0.1f, true);
    frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(otherCalls, 0);
}

TEST_F(QCoreSpineTest, ADelayedPlayLetsTheCurrentAnimationGoOn) {
    engine::RefPtr<QCoreSpine> node(spine());  // outlives its removal
    // Gives the node something to play during the wait, so the test can see that the old animation
    // is replaced at the 30th frame and not when the call is made.
    node->setAnimation(0, "idle", true);
    const size_t children = node->getChildrenCount();
    node->playSpineAnim("out", [this] { ++calls; }, true, false, 0.5f, false);
    EXPECT_EQ(node->getChildrenCount(), children + 1);
    frames(29);
    EXPECT_EQ(node->getRunningSequenceName(), "idle");
    frames(1);
    EXPECT_EQ(node->getRunningSequenceName(), "out");
    EXPECT_EQ(node->getChildrenCount(), children);
    node->setCbOnExit([this](const std::string& name, QCoreSpine*) { exits.push_back(name); });
    // The callback must come before the removal, since leaving the scene may release the node.
    frames(16);  // "out" ends: callback, then the node removes itself
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(exits, (strings{"s_appLoading"}));
}

TEST_F(QCoreSpineTest, BackwardPlayLeavesTheTimeScaleAtMinusOne) {
    QCoreSpine* node = spine();
    node->playBackAnim("out", [this] { ++calls; }, false, false);
    EXPECT_EQ(node->getTimeScale(), -1);
    // Backward play starts at the end of the track, 0.25 s, and runs down to 0.
    EXPECT_FLOAT_EQ(node->getCurrent(0)->getTrackTime(), 0.25f);
    // Ten frames take off about 0.167 s, leaving some 0.083 s to go.
    frames(10);
    EXPECT_EQ(calls, 0);
    frames(6);  // back at the start
    EXPECT_EQ(calls, 1);

    node->playSpineAnim("in", [this] { ++otherCalls; }, false, false, 0, true);
    // Nothing puts the time scale back, so a forward play started after a backward one inherits -1
    // unless the caller sets it.
    EXPECT_EQ(node->getTimeScale(), -1);
    node->playBackAnim("missing", nullptr, false, false);  // no such animation: nothing plays
    EXPECT_EQ(node->getRunningSequenceName(), "in");
}

TEST_F(QCoreSpineTest, WeightsOneToThreePickTheSecondAboutThreeTimesInFour) {
    QCoreSpine* node = spine();
    // A fixed seed makes the draws repeatable.
    std::srand(2024);
    node->playAnimInRangeWithArray({"idle", "idle_b"}, {1, 3});
    int second = 0;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        node->randomAnim();
        // The comparison adds 1 or 0, so second counts the picks of "idle_b".
        second += node->getRunningSequenceName() == "idle_b";
    }
    // Weight 3 of a total of 4 gives 0.75. Over 2000 draws the standard deviation is about 0.0097,
    // so 0.04 allows roughly four of them.
    EXPECT_NEAR(second / static_cast<double>(draws), 0.75, 0.04);
}

TEST_F(QCoreSpineTest, RandomPlaybackChainsUntilAResettingPlay) {
    QCoreSpine* node = spine();
    node->playAnimInRangeWithArray({"idle_b"}, {1});
    engine::SkeletonAnimation::clearPlayRecords();
    frames(30);  // 0.05 s each: several completions, each picking again
    // "idle_b" takes 3 frames, so about ten picks fit into 30 frames; the bound of 5 leaves plenty
    // of room.
    EXPECT_GE(engine::SkeletonAnimation::playRecords().size(), 5u);

    node->playSpineAnim("idle", nullptr, false, true, 0, false);
    // Cleared after the play above, so that only a new random pick could add a record. "idle" ends
    // two loops in the 120 frames.
    engine::SkeletonAnimation::clearPlayRecords();
    frames(120);
    EXPECT_TRUE(engine::SkeletonAnimation::playRecords().empty());
    EXPECT_TRUE(node->getRandomNames().empty());

    std::srand(5);
    node->playAnimInRange("idle");
    // The argument works as a prefix: both names starting with "idle" are gathered.
    EXPECT_EQ(node->getRandomNames(), (strings{"idle", "idle_b"}));
    // rfind with position 0 matches only at the start, so this accepts either name.
    EXPECT_EQ(node->getRunningSequenceName().rfind("idle", 0), 0u);
    node->playAnimInRangeWithArray({"idle"}, {});  // no weights: nothing
    // The call with empty weights also ends the animation that was running.
    EXPECT_EQ(node->getRunningSequenceName(), "");
}

TEST_F(QCoreSpineTest, AnAudioEventPlaysItsSoundAndSkipsTheEventCallback) {
    QCoreSpine* node = spine();
    strings events;
    node->playSpineAnim("in", nullptr, false, false, 0, false);
    // Set after the play call, because that call drops an earlier event callback.
    node->setEventCallBack([&events](engine::SkeletonTrackEntry*, const char* name) { events.push_back(name); });
    // 15 frames reach 0.25 s, where both events lie. "pop" carries audio and goes to the sound
    // engine; "hit" has none and goes to the callback.
    frames(15);
    EXPECT_EQ(played(), (strings{"sfx_pop.mp3"}));
    EXPECT_EQ(events, (strings{"hit"}));

    // Another 0.2 s takes the test past the 100 ms gate left by the first pop.
    frames(12);
    engine::AudioEngine::clearCalls();
    node->playSpineAnim("pops", nullptr, false, false, 0, false);  // pops at 0.01, 0.05 and 0.2 s
    frames(30);
    // The pop at 0.05 s follows the first by 40 ms and is dropped; the one at 0.2 s follows it by
    // 190 ms and plays.
    EXPECT_EQ(played(), (strings{"sfx_pop.mp3", "sfx_pop.mp3"}));  // the one within 100 ms is gated
    node->setEventCallBack(nullptr);
}

TEST_F(QCoreSpineTest, AResettingPlayDropsTheEventCallbackAndEndsRandomPlayback) {
    QCoreSpine* node = spine();
    strings events;
    const auto record = [&events](engine::SkeletonTrackEntry*, const char* name) { events.push_back(name); };

    node->playSpineAnim("in", nullptr, false, false, 0, false);
    node->setEventCallBack(record);
    node->playSpineAnim("in", nullptr, false, false, 0, false);
    // The "hit" event lies at frame 15, so 20 frames would have delivered it to a callback still
    // in place.
    frames(20);
    EXPECT_TRUE(events.empty()) << "playSpineAnim dropped the callback set before it";

    node->setEventCallBack(record);
    node->playAnimInRangeWithArray({"idle_b"}, {1});
    node->playSpineAnimN("in", nullptr, false, false);
    EXPECT_TRUE(node->getRandomNames().empty());
    frames(20);
    EXPECT_TRUE(events.empty()) << "playSpineAnimN dropped the callback set before it";
    engine::SkeletonAnimation::clearPlayRecords();
    // "in" ends at frame 30, 10 frames into this stretch, which is when a random pick would
    // follow.
    frames(60);
    EXPECT_TRUE(engine::SkeletonAnimation::playRecords().empty()) << "no random pick after its completion";

    node->playAnimInRangeWithArray({"idle_b"}, {1});
    node->setEventCallBack(record);
    node->playBackAnim("in", nullptr, false, false);
    EXPECT_EQ(node->getRandomNames(), strings{"idle_b"}) << "a backward play resets nothing";
    // Running back from 0.5 s, the track crosses the event at 0.25 s after 15 frames, so "hit" is
    // reported in this direction too.
    frames(20);
    EXPECT_EQ(events, strings{"hit"});
    node->setEventCallBack(nullptr);
}

TEST_F(QCoreSpineTest, NodeCallbacksAndMissingAnimations) {
    QCoreSpine* node = spine();
    QCoreSpine* seen = nullptr;
    // This form hands the node to its callback, so the callback needs no captured pointer to it.
    node->playSpineAnimN("out", [&seen](QCoreSpine* done) { seen = done; }, false, false);
    frames(15);
    EXPECT_EQ(seen, node);

    node->playSpineAnim("nope", [this] { ++calls; }, false, false, 0, false);
    node->playSpineAnimN("nope", [this](QCoreSpine*) { ++calls; }, false, false);
    frames(60);
    // A missing animation never completes, so its callback is not called either; code that waits
    // for it should check getAnimDuration() first.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getAnimDuration("nope"), 0);
    EXPECT_EQ(node->getTimeLineDuration("out"), 0.25f);
    EXPECT_EQ(node->getRunningSequenceName(), "");
}

TEST_F(QCoreSpineTest, ChangeToOtherParentKeepsTheExitCallbackForLater) {
    QCoreSpine* node = spine();
    node->setCbOnExit([this](const std::string& name, QCoreSpine*) { exits.push_back(name); });
    auto* holder = engine::Node::create();
    runningScene()->addChild(holder);
    // The move covers 30 units in 1 s, so 15 are left when the parent changes, and the final
    // position shows that the action went on.
    node->runAction(engine::MoveBy::create(1.0f, engine::Vec2(0, 30)));
    frames(30);
    node->changeToOtherParent(holder);
    EXPECT_TRUE(exits.empty());
    EXPECT_EQ(node->getParent(), holder);
    frames(30);
    EXPECT_NEAR(node->getPositionY(), 30.0f, 1e-3);
    holder->removeFromParent();  // an ancestor leaving takes the node out too
    EXPECT_EQ(exits, (strings{"s_appLoading"}));
}

TEST_F(QCoreSpineTest, TheLoaderReloadsTheSkeletonOnceNamesAndScaleAreKnown) {
    // The skeleton name and animation come before the atlas, the loop flag and the scale, so the
    // loader cannot finish its work at the first property.
    files_->write("lySpine.ccbi", LayoutFolder::layout(R"({"class": "Node", "children": [{"class": "QCoreSpine",
        "name": "sp", "properties": [
          {"name": "jsonName", "type": "string", "value": "s_appLoading.skel"},
          {"name": "curAnimName", "type": "string", "value": "idle"},
          {"name": "atlasName", "type": "string", "value": "s_appLoading.atlas"},
          {"name": "loop", "type": "check", "value": true},
          {"name": "spineScale", "type": "float", "value": 2}]}]})"));
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    // Registered by hand, so the test keeps a pointer to the loader and can read the scale it
    // collected.
    QCoreSpineLoader* loader = QCoreSpineLoader::create();
    library->registerNodeLoader("QCoreSpine", loader);
    engine::Node* root = engine::LayoutReader::create(library)->readNodeGraphFromFile("lySpine");
    auto* node = dynamic_cast<QCoreSpine*>(root->getChildByName("sp"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getDataName(), "s_appLoading");
    EXPECT_EQ(node->getRunningSequenceName(), "idle");
    EXPECT_TRUE(node->getCurrent(0)->getLoop());
    EXPECT_FLOAT_EQ(loader->spineScale, 2);
}
