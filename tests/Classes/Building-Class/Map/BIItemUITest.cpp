/*
 * Builds item visuals from small animation configurations and checks which timelines they start,
 * when they start them and how often they report an end. timeline() and entry() compose a
 * configuration, show() turns it into a node on the fixture's scene, and seconds() and frames()
 * move time on. The outcome is read from the recorded skeleton and layout plays and from
 * finished_, which the finish callback raises. Each configuration is a local that lives to the end
 * of its block, since the factory is handed a plain pointer to it.
 */
#include "Building-Class/Map/BIItemUIFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "Building-Class/Map/BIItemLayout.h"
#include "Building-Class/Map/BIItemSpine.h"
#include "MapItemsFixture.h"
#include "engine/base/Log.h"

namespace game_test {
namespace {

using building::ItemUI;
using building::ItemUIFactory;
using building::s_item_ui_anim;
using building::s_item_ui_animCfg;
using Names = std::vector<std::string>;

// Names and ratios are parallel lists: ratio i is the weight of name i. The delay is in seconds
// and counts from the end of the timeline before.
s_item_ui_animCfg timeline(Names names, std::vector<int32_t> ratios, float delay = 0, bool randomTl = false) {
    s_item_ui_animCfg cfg;
    cfg.type = "TimeLine";
    cfg.tlsNames = std::move(names);
    cfg.tlsRatios = std::move(ratios);
    cfg.delay = delay;
    cfg.randomTl = randomTl;
    return cfg;
}

// Both names are "chair", which SetUp() registers as a skeleton and as a layout, so the type alone
// decides what gets built.
s_item_ui_anim entry(const std::string& type, std::vector<s_item_ui_animCfg> cfgs) {
    s_item_ui_anim anim;
    anim.type = type;
    anim.name1 = "chair";
    anim.name2 = "chair";
    anim.animCfgs = std::move(cfgs);
    return anim;
}

class BIItemUITest : public MapItemsFixture {
protected:
    void SetUp() override {
        MapItemsFixture::SetUp();
        // The tests' time steps are chosen around these lengths: 0.5 s for a skeleton timeline,
        // 0.5 s and 0.25 s for the layout's two.
        putSkeleton("chair", {{"a", 0.5f}, {"b", 0.5f}, {"c", 0.5f}});
        putLayout("chair", {{"in", 0.5f}, {"out", 0.25f}});
    }

    // A playing visual on the scene whose finish callback counts.
    ItemUI* show(const s_item_ui_anim& anim) {
        ItemUI* visual = ItemUIFactory::createItemUI(&anim);
        // Set before a frame runs, because a chain without configurations ends on the very first
        // one.
        visual->setAnimFinishCb([this] { ++finished_; });
        scene_->addChild(visual);
        return visual;
    }

    // Adds up over all visuals a test shows, so tests with several cases set it back to 0 in
    // between.
    int finished_ = 0;
};

TEST_F(BIItemUITest, TimelinesAreDrawnByWeight) {
    // A fixed seed makes the draws the same on each run.
    std::srand(7);
    const s_item_ui_anim never = entry("SPINE", {timeline({"a", "b"}, {0, 1})});
    for (int i = 0; i < 20; ++i) show(never);
    EXPECT_EQ(spinePlays("chair.skel"), Names(20, "b"));

    // Drops the twenty plays of the first part, which would otherwise count into the 400 below.
    engine::SkeletonAnimation::clearPlayRecords();
    const s_item_ui_anim even = entry("SPINE", {timeline({"a", "b"}, {1, 1})});
    for (int i = 0; i < 400; ++i) show(even);
    const Names plays = spinePlays("chair.skel");
    const auto as = std::count(plays.begin(), plays.end(), "a");
    EXPECT_EQ(plays.size(), 400u);
    // Equal weights give 200 on average with a standard deviation of 10, so the band of 40 to each
    // side leaves room for chance but not for a skewed draw.
    EXPECT_GT(as, 160);
    EXPECT_LT(as, 240);
}

TEST_F(BIItemUITest, ASkeletonChainWaitsEachDelayAndFinishesAFrameAfterTheLast) {
    const s_item_ui_anim anim = entry("SPINE", {timeline({"a"}, {1}), timeline({"b"}, {1}, 2)});
    show(anim);
    seconds(0.5f);  // "a" ends; "b" is due 2 s later
    frames(1);
    // The clock is now just past 2.4 s and "b" is due near 2.5 s (0.5 s of "a" plus the 2 s
    // delay); the next 0.2 s crosses that point.
    seconds(1.9f);
    EXPECT_EQ(spinePlays("chair.skel"), Names{"a"});
    seconds(0.2f);
    EXPECT_EQ(spinePlays("chair.skel"), (Names{"a", "b"}));
    EXPECT_EQ(finished_, 0);
    seconds(0.5f);
    frames(2);
    EXPECT_EQ(finished_, 1);
    seconds(3);
    EXPECT_EQ(finished_, 1) << "called once";
}

TEST_F(BIItemUITest, RandomTimelinesGoOnWhileTheChainMovesOn) {
    std::srand(3);
    const s_item_ui_anim anim = entry("SPINE", {timeline({"a", "b"}, {1, 1}, 0, true), timeline({"c"}, {1}, 1.5f)});
    show(anim);
    seconds(1.4f);  // the first ends at 0.5 s; random names of the list play until "c" starts
    const Names before = spinePlays("chair.skel");
    // With 0.5 s per timeline, plays start near 0, 0.5 and 1.0 s, which makes three within 1.4 s.
    ASSERT_GE(before.size(), 3u);
    for (const std::string& name : before) EXPECT_TRUE(name == "a" || name == "b") << name;
    // The clock reaches 2.1 s, just past the start of "c" at 0.5 + 1.5 = 2.0 s. As the newest play
    // is "c", no random name has followed it.
    seconds(0.7f);
    EXPECT_EQ(spinePlays("chair.skel").back(), "c");
}

TEST_F(BIItemUITest, ChainsEndAsTheirConfigurationsSay) {
    const s_item_ui_anim empty = entry("SPINE", {});
    show(empty);
    EXPECT_EQ(finished_, 0);
    frames(1);
    EXPECT_EQ(finished_, 1) << "no configurations: finished one frame after creation";

    finished_ = 0;
    s_item_ui_animCfg other = timeline({"a"}, {1});
    other.type = "Once";
    const s_item_ui_anim stopped = entry("SPINE", {timeline({"a"}, {1}), other});
    show(stopped);
    // Far longer than the 0.5 s of "a", so a zero count cannot come from waiting too little.
    seconds(3);
    EXPECT_EQ(finished_, 0) << "a configuration of another type ends the chain";

    // Capturing has to begin before the visual is created, or the message about the unknown type
    // could be missed. Such a type still finishes, so a caller waiting for the callback is not
    // held up.
    engine::CapturingLog log;
    const s_item_ui_anim unknown = entry("PNG", {timeline({"a"}, {1})});
    show(unknown);
    frames(1);
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(log.contains("material type \"PNG\""));

    finished_ = 0;
    const s_item_ui_anim image = entry("IMG", {});
    show(image);
    seconds(1);
    EXPECT_EQ(finished_, 0) << "an image never finishes";
}

TEST_F(BIItemUITest, ALayoutPlaysItsTimelinesInTurn) {
    const s_item_ui_anim anim = entry("LAYOUT", {timeline({"in"}, {1}), timeline({"out"}, {1})});
    // The cast relies on the type "LAYOUT" making the factory build an ItemLayout.
    auto* visual = static_cast<building::ItemLayout*>(show(anim));
    EXPECT_TRUE(visual->getLayer()->isScheduled("ffff0"));
    EXPECT_EQ(layoutPlays(), Names{"chair.ccbi:in"});
    seconds(0.5f);
    frames(1);
    EXPECT_EQ(layoutPlays(), (Names{"chair.ccbi:in", "chair.ccbi:out"}));
    seconds(0.25f);
    frames(2);
    EXPECT_EQ(finished_, 1);
}

TEST_F(BIItemUITest, ARemovedVisualRunsNothingMore) {
    const s_item_ui_anim anim = entry("SPINE", {timeline({"a"}, {1}), timeline({"b"}, {1}, 1)});
    ItemUI* visual = show(anim);
    seconds(0.6f);
    // At 0.6 s "a" has ended and "b" is waiting for its start near 1.5 s, so the removal falls
    // inside a pending delay. The pointer is not used after this line.
    visual->removeFromParent();
    seconds(3);
    EXPECT_EQ(spinePlays("chair.skel"), Names{"a"});
    EXPECT_EQ(finished_, 0);
}

}  // namespace
}  // namespace game_test
