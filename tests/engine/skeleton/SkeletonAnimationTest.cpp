#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace engine {
namespace {

// "in" lasts 0.5 s with a sound event at 0.25; "loop" lasts 0.25 s with an event at 0.1.
const char* kSkeleton = R"({
  "format": "skeleton", "version": 1, "width": 100, "height": 50,
  "bones": [ { "name": "root" }, { "name": "center", "parent": "root", "x": 4, "y": 8 } ],
  "skins": [ "you" ],
  "events": [ { "name": "pop", "audio": "sfx_pop.mp3" }, { "name": "tick" } ],
  "animations": [
    { "name": "in", "duration": 0.5, "events": [ { "time": 0.25, "name": "pop" } ] },
    { "name": "loop", "duration": 0.25, "events": [ { "time": 0.1, "name": "tick" } ] },
    { "name": "flash", "duration": 0 }
  ]
})";

const char* kAtlas = R"({"format": "atlas", "version": 1, "pages": [{"file": "s_test.png"}]})";

class SkeletonAnimationTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = std::filesystem::temp_directory_path() / ("marlowen-skeleton-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
        write("s_test.skel", kSkeleton);
        write("s_test.atlas", kAtlas);
        FileUtils::getInstance().reset();
        FileUtils::getInstance().setResourceRoot(root_.string());
        SkeletonDataCache::getInstance().reset();
        SkeletonAnimation::clearPlayRecords();
        step();  // the scene enters
    }
    void TearDown() override {
        EngineTest::TearDown();
        FileUtils::getInstance().reset();
        SkeletonDataCache::getInstance().reset();
        std::filesystem::remove_all(root_);
    }

    void write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }

    SkeletonAnimation* makeNode() {
        SkeletonAnimation* node = SkeletonAnimation::createWithBinaryFile("s_test.skel", "s_test.atlas", 2);
        scene_->addChild(node);
        node->setEventListener([this](SkeletonTrackEntry* entry, const SkeletonEvent& event) {
            log_.push_back("event " + entry->getAnimationName() + " " + event.name + " " + event.audioPath);
        });
        node->setCompleteListener(
            [this](SkeletonTrackEntry* entry) { log_.push_back("complete " + entry->getAnimationName()); });
        return node;
    }

    // Steps frames of 1/20 s, so times fall on exact frames.
    void frames(int n) { step(n, 0.05f); }

    std::filesystem::path root_;
    std::vector<std::string> log_;
};

TEST_F(SkeletonAnimationTest, PlaysByNameWithEventsAndAudioPathsThenCompletes) {
    SkeletonAnimation* node = makeNode();
    SkeletonTrackEntry* entry = node->setAnimation(0, "in", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(log_.empty());  // nothing inside the call
    frames(4);
    EXPECT_TRUE(log_.empty());
    frames(1);  // 0.25
    EXPECT_EQ(log_, std::vector<std::string>{"event in pop sfx_pop.mp3"});
    frames(5);  // 0.5
    EXPECT_EQ(log_.back(), "complete in");
    frames(10);
    EXPECT_EQ(log_.size(), 2u);  // a non-looping entry completes once
    EXPECT_EQ(node->getCurrent(0), entry);
}

TEST_F(SkeletonAnimationTest, LoopingEntryCompletesAtTheEndOfEveryLoop) {
    SkeletonAnimation* node = makeNode();
    node->setAnimation(0, "loop", true);
    frames(15);  // 0.75 s: three loops
    EXPECT_EQ(log_, (std::vector<std::string>{"event loop tick ", "complete loop", "event loop tick ", "complete loop",
                                              "event loop tick ", "complete loop"}));
}

TEST_F(SkeletonAnimationTest, TimeScaleMinusOnePlaysBackwardsFromTheEnd) {
    SkeletonAnimation* node = makeNode();
    SkeletonTrackEntry* entry = node->setAnimation(0, "in", false);
    entry->setTrackTime(node->getAnimationDuration("in"));
    node->setTimeScale(-1);
    frames(4);  // 0.5 -> 0.3
    EXPECT_TRUE(log_.empty());
    frames(1);  // 0.25
    EXPECT_EQ(log_, std::vector<std::string>{"event in pop sfx_pop.mp3"});
    frames(5);  // 0
    EXPECT_EQ(log_.back(), "complete in");
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(SkeletonAnimationTest, ReportsMissingAnimationsAndMissingFiles) {
    CapturingLog captured;
    SkeletonAnimation* node = makeNode();
    node->setAnimation(0, "in", false);
    EXPECT_EQ(node->setAnimation(0, "nothing", true), nullptr);
    EXPECT_TRUE(captured.contains("no animation \"nothing\""));
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "in");  // the track is unchanged
    EXPECT_EQ(node->getAnimationDuration("nothing"), 0);
    ASSERT_EQ(SkeletonAnimation::playRecords().size(), 2u);
    EXPECT_FALSE(SkeletonAnimation::playRecords()[1].found);

    SkeletonAnimation* empty = SkeletonAnimation::createWithBinaryFile("absent.skel", "absent.atlas", 1);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getSkeletonData().getAnimations().empty());
    EXPECT_TRUE(captured.contains("\"absent.skel\" is missing"));
}

TEST_F(SkeletonAnimationTest, ZeroLengthAnimationCompletesOnTheNextFrame) {
    SkeletonAnimation* node = makeNode();
    node->setAnimation(0, "flash", false);
    EXPECT_TRUE(log_.empty());
    frames(1);
    EXPECT_EQ(log_, std::vector<std::string>{"complete flash"});
}

TEST_F(SkeletonAnimationTest, EntryListenerRunsFirstAndMayStartTheNextAnimation) {
    SkeletonAnimation* node = makeNode();
    SkeletonTrackEntry* entry = node->setAnimation(0, "flash", false);
    node->setTrackCompleteListener(entry, [&](SkeletonTrackEntry* done) {
        log_.push_back("entry " + done->getAnimationName());
        node->setAnimation(0, "loop", true);
    });
    frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"entry flash", "complete flash"}));
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "loop");
    frames(5);  // the new entry plays from its own start
    EXPECT_EQ(log_.back(), "complete loop");
}

// A listener that replaces its entry and runs an update itself: the replaced entry still reaches
// the node-wide listener, and the other track is advanced by both updates.
TEST_F(SkeletonAnimationTest, ListenerMayReplaceItsEntryAndRunAnUpdateOfItsOwn) {
    SkeletonAnimation* node = makeNode();
    SkeletonTrackEntry* flash = node->setAnimation(0, "flash", false);
    SkeletonTrackEntry* other = node->setAnimation(1, "loop", true);
    node->setTrackCompleteListener(flash, [&](SkeletonTrackEntry* done) {
        log_.push_back("entry " + done->getAnimationName());
        node->setAnimation(0, "loop", true);
        node->update(0.05f);
    });
    frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"entry flash", "complete flash", "event loop tick "}));
    EXPECT_FLOAT_EQ(other->getTrackTime(), 0.1f);
    EXPECT_FLOAT_EQ(node->getCurrent(0)->getTrackTime(), 0.05f);
}

TEST_F(SkeletonAnimationTest, ClearTracksStopsDelivery) {
    SkeletonAnimation* node = makeNode();
    node->setAnimation(0, "loop", true);
    frames(1);
    node->clearTracks();
    EXPECT_EQ(node->getCurrent(0), nullptr);
    frames(10);
    EXPECT_TRUE(log_.empty());
}

TEST_F(SkeletonAnimationTest, DoesNotTickOutsideTheRunningScene) {
    RefPtr<SkeletonAnimation> node = SkeletonAnimation::createWithBinaryFile("s_test.skel", "s_test.atlas");
    int completions = 0;
    node->setCompleteListener([&](SkeletonTrackEntry*) { ++completions; });
    node->setAnimation(0, "flash", false);
    frames(3);
    EXPECT_EQ(completions, 0);
    scene_->addChild(node);
    frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SkeletonAnimationTest, SizeBonesAndSkinsFollowTheScale) {
    SkeletonAnimation* node = makeNode();
    EXPECT_EQ(node->getSkeletonWidth(), 200);
    ASSERT_NE(node->findBone("center"), nullptr);
    EXPECT_EQ(node->findBone("center")->worldY, 16);
    EXPECT_EQ(node->findBone("nothing"), nullptr);
    EXPECT_TRUE(node->setSkin("you"));
    EXPECT_FALSE(node->setSkin("wu"));
    EXPECT_EQ(node->getSkin(), "you");
}

// Each node reads its files again; a text parsed before is not parsed again, a changed one is,
// and the faults of a usable file are reported at every read.
TEST_F(SkeletonAnimationTest, ReadsEveryTimeAndParsesOnlyNewText) {
    const auto first = SkeletonDataCache::readSkeletonFile("s_test.skel");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SkeletonDataCache::readSkeletonFile("s_test.skel"), first);
    EXPECT_EQ(SkeletonDataCache::readAtlasFile("s_test.atlas"), SkeletonDataCache::readAtlasFile("s_test.atlas"));

    std::filesystem::remove(root_ / "s_test.skel");
    write("s_test.skel", R"({"format": "skeleton", "version": 1, "width": 7, "animations": [],
                             "bones": [{"x": 1}]})");
    CapturingLog captured;
    const auto changed = SkeletonDataCache::readSkeletonFile("s_test.skel");
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->getWidth(), 7);
    EXPECT_EQ(captured.count("a bone needs a \"name\""), 1u);
    EXPECT_EQ(SkeletonDataCache::readSkeletonFile("s_test.skel"), changed);
    EXPECT_EQ(captured.count("a bone needs a \"name\""), 2u);

    std::filesystem::remove(root_ / "s_test.skel");
    EXPECT_EQ(SkeletonDataCache::readSkeletonFile("s_test.skel"), nullptr);
    EXPECT_TRUE(captured.contains("\"s_test.skel\" is missing"));
}

TEST_F(SkeletonAnimationTest, CacheKeysOnTheSkeletonNameAndKeepsTheFirstAtlas) {
    write("other.atlas", R"({"format": "atlas", "version": 1, "pages": [{"file": "other.png"}]})");
    SkeletonDataCache& cache = SkeletonDataCache::getInstance();
    auto first = cache.getAtlas("s_test.atlas");
    auto data = cache.getSkeletonData("s_test.skel", first);
    auto again = cache.getSkeletonData("s_test.skel", cache.getAtlas("other.atlas"));
    EXPECT_EQ(data, again);
    EXPECT_EQ(cache.getAtlasOfSkeleton("s_test.skel"), first);

    EXPECT_EQ(cache.getSkeletonData("late.skel", first), nullptr);
    write("late.skel", kSkeleton);  // a file that arrives later is read then
    EXPECT_NE(cache.getSkeletonData("late.skel", first), nullptr);
}

}  // namespace
}  // namespace engine
