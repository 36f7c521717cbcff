/*
 * Checks the house-side spine node: sounds triggered by animation events, moving between parents,
 * and the skeleton cache. The node takes the sound switch and its log output from the registered
 * bus, which here is a recording one. Its skeleton cache is static and separate from the
 * match-three one, so both are emptied before each test.
 */
#include "Building-Class/Common/Utils/BIQCoreSpine.h"

#include <gtest/gtest.h>

#include <optional>

#include "Building-Class/Map/BIModuleBusFake.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Classes/AudioFixture.h"
#include "Classes/Common/Widgets/LayoutFilesTest.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"

using strings = std::vector<std::string>;

namespace {

// Sounds on, and every log line kept.
class RecordingBus : public building::ModuleBusFake {
public:
    bool getSoundEnabled() override { return soundOn; }
    void reportLog(const std::string& text) override { lines.push_back(text); }
    bool soundOn = true;
    strings lines;
};

// The same event fires at 0.01 and 0.05 seconds, so a minimum interval between equal sounds, if
// there were one, would swallow the second.
const char* kSkeleton = R"({"format": "skeleton", "version": 1, "events": [{"name": "pop", "audio": "sfx_pop.mp3"}],
  "animations": [{"name": "pops", "duration": 0.5, "events": [{"time": 0.01, "name": "pop"}, {"time": 0.05, "name": "pop"}]}]})";

}  // namespace

class BIQCoreSpineTest : public game_test::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        putSounds({"sfx_pop.mp3"});
        // Held in an optional so that the folder is created here, after the base set-up, and
        // removed at the very end of TearDown, once the scene is gone.
        files_.emplace();
        files_->write("s_house.skel", kSkeleton);
        previous_ = building::ModuleBusMgr::getInstance()->getModuleBus();
        building::ModuleBusMgr::getInstance()->registerModuleBus(&bus_);
        building::QCoreSpine::_mSkeletonDataMap.clear();
        QCoreSpine::_mSkeletonDataMap.clear();
    }
    void TearDown() override {
        building::ModuleBusMgr::getInstance()->registerModuleBus(previous_);
        AudioFixture::TearDown();
        files_.reset();
    }

    RecordingBus bus_;
    building::ModuleBus* previous_ = nullptr;
    std::optional<LayoutFolder> files_;
};

TEST_F(BIQCoreSpineTest, EventSoundsFollowTheBusSwitchWithoutAGate) {
    building::QCoreSpine* node = building::QCoreSpine::createWithBinaryFile("s_house.skel", "s_house.atlas", 1);
    runningScene()->addChild(node);
    node->playSpineAnim("pops", nullptr, false, false, 0, false);
    frames(6);
    EXPECT_EQ(played(), (strings{"sfx_pop.mp3", "sfx_pop.mp3"}));  // 40 ms apart, both played

    bus_.soundOn = false;
    // Forgets the two earlier plays, so an empty list afterwards speaks for the second run alone.
    engine::AudioEngine::clearCalls();
    node->playSpineAnim("pops", nullptr, false, false, 0, false);
    frames(6);
    EXPECT_TRUE(played().empty());
}

TEST_F(BIQCoreSpineTest, MovesAreReportedThroughTheBusAndSkipTheExitCallback) {
    building::QCoreSpine* node = building::QCoreSpine::createWithBinaryFile("s_house.skel", "s_house.atlas", 1);
    // The name is appended to both log lines, which is where "fox" in the expected text comes
    // from.
    node->setName("fox");
    runningScene()->addChild(node);
    int exits = 0;
    node->setCbOnExit([&exits](const std::string&, building::QCoreSpine*) { ++exits; });
    auto* holder = engine::Node::create();
    runningScene()->addChild(holder);
    node->changeToOtherParent(holder);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(bus_.lines, (strings{"QCoreSpine changeToOtherParent startfox", "QCoreSpine changeToOtherParent endfox"}));
    // The callback refers to a local counter. It is removed because the node stays in the scene
    // until TearDown, when that counter no longer exists.
    node->setCbOnExit(nullptr);
}

TEST_F(BIQCoreSpineTest, EachSideKeepsItsOwnCaches) {
    // Loading through the house class must fill its own map and leave the other empty; the later
    // load on the other side must not add to the house map.
    auto house = building::QCoreSpine::getSkeletonDataByName("s_house.skel", nullptr);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(building::QCoreSpine::_mSkeletonDataMap.size(), 1u);
    EXPECT_TRUE(QCoreSpine::_mSkeletonDataMap.empty());
    // Read again for that side, into its own cache (the same bytes give the same parse).
    EXPECT_NE(QCoreSpine::getSkeletonDataByName("s_house.skel", nullptr), nullptr);
    EXPECT_EQ(QCoreSpine::_mSkeletonDataMap.size(), 1u);
    EXPECT_EQ(building::QCoreSpine::_mSkeletonDataMap.size(), 1u);
}
