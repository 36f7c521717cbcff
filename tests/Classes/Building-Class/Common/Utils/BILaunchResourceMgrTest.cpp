/*
 * Exercises the house resource loader in its staged form, which reports progress and completion
 * through callbacks as frames run, and in its blocking form. The tests place a few real sheets
 * under the resource root and leave the others missing, then read the outcome from the log, the
 * frame cache, the recorded percentages and the bus. Loader, bus, preload list and caches are
 * shared state, so the fixture resets them around each test.
 */
#include "Building-Class/Common/Utils/BILaunchResourceMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "Building-Class/Map/BIMapGrids.h"
#include "Building-Class/Map/BIModuleBusFake.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Classes/GameStoreFixture.h"
#include "PngFixture.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EngineThreadQueue.h"
#include "engine/scene/Scene.h"

namespace game_test {
namespace {

// Keeps the lines reported through the bus, so a test can compare them exactly and in order.
class RecordingBus : public building::ModuleBusFake {
public:
    void reportLog(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

class BILaunchResourceMgrTest : public GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        building::LaunchResourceMgr::destroyInstance();
        previousBus_ = building::ModuleBusMgr::getInstance()->getModuleBus();
        // The bus is a member of the fixture, so TearDown must register the previous one again
        // before this object is destroyed.
        building::ModuleBusMgr::getInstance()->registerModuleBus(&bus_);
        building::LyMapScrollView::setPreloadImgs({});
        engine::AudioEngine::reset();
        engine::SpriteFrameCache::getInstance()->reset();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        // Drops work still queued for the engine thread before the loader is destroyed, so that it
        // cannot run during a later test.
        engine::EngineThreadQueue::shared().clear();
        building::LaunchResourceMgr::destroyInstance();
        building::ModuleBusMgr::getInstance()->registerModuleBus(previousBus_);
        building::LyMapScrollView::setPreloadImgs({});
        engine::SpriteFrameCache::getInstance()->reset();
        engine::AudioEngine::reset();
        GameStoreFixture::TearDown();
    }

    static building::LaunchResourceMgr* loader() { return building::LaunchResourceMgr::getInstance(); }
    static void frames(int n) { engine::Director::getInstance()->stepFrames(n); }

    void startStaged() {
        // Both callbacks write to fixture members and fire while frames are stepped, not
        // necessarily inside this call.
        loader()->loadResourcesAsync([this] { ++completions_; }, [this](float p) { percents_.push_back(p); });
    }

    // Writes a 3 by 3 picture and, if asked, a frame list with one frame covering all of it. The
    // bytes are PNG although the name ends in .webp. Without the list only the picture exists,
    // which is how the skipped-frames case is set up.
    void putSheet(const std::string& stem, const std::string& frame, bool withList) {
        const std::vector<unsigned char> png = testing_support::makePng(3, 3);
        putResource(stem + ".webp", std::string(png.begin(), png.end()));
        if (!withList) return;
        putResource(stem + ".plist",
                    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>" + frame +
                        "</key><dict><key>frame</key><string>{{0,0},{3,3}}</string><key>offset</key>"
                        "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key>"
                        "<string>{3,3}</string></dict></dict><key>metadata</key><dict><key>format</key>"
                        "<integer>2</integer></dict></dict></plist>");
    }

    // Matches the start of a stage's timing line up to the word before the duration, so the
    // measured time does not matter.
    bool labelled(const std::string& label) const {
        return log_.contains("[加载时间::Building资源] " + label + " 耗时");
    }

    engine::CapturingLog log_;
    RecordingBus bus_;
    building::ModuleBus* previousBus_ = nullptr;
    int completions_ = 0;
    std::vector<float> percents_;
};

TEST_F(BILaunchResourceMgrTest, TheWeightHasNoSoundTermAndEightyForTheMapItems) {
    // The total is 37 sheets at 1 each, 3 further steps at 1.25 each, and 80 for the map items: 37
    // + 3.75 + 80 = 120.75.
    EXPECT_FLOAT_EQ(loader()->getTotalWeight(), 120.75f);
}

TEST_F(BILaunchResourceMgrTest, WithoutMapItemsTheStagedLoadStopsNearAThirdAndStillCompletes) {
    putSheet("bi-common", "bi_frame.png", true);
    startStaged();
    frames(20);

    EXPECT_EQ(completions_, 1);
    // 36 of the 37 sheets are missing: each is logged and counted at once.
    EXPECT_EQ(log_.count("[building] CtlMapDownload::没找到"), 36u);
    EXPECT_TRUE(log_.contains("没找到lyMap.webp"));
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bi_frame.png"), nullptr);
    EXPECT_FALSE(labelled("img图片"));  // no sound stage
    EXPECT_TRUE(labelled("声音"));
    EXPECT_FALSE(labelled("fun"));      // no map item stage
    EXPECT_TRUE(labelled("地图MapItem图片"));
    // One report comes from each of the 37 sheets, found or not, and one from each of the 3 steps.
    // The 80 for map items is never added here, so the last value is 40.75 / 120.75.
    ASSERT_EQ(percents_.size(), 37u + 3u);
    EXPECT_NEAR(percents_.back(), 100.0 * (37 + 3 * 1.25) / 120.75, 1e-4);  // about 33.7
    EXPECT_EQ(bus_.lines, (std::vector<std::string>{"LyMapScrollView::getPreloadImgs()"}));
    EXPECT_EQ(building::CtlMapParse::getInstance()->getMapIdx(), building::MAP_IDX_1);
    EXPECT_EQ(building::MapGrids::getInstance()->getMapIdx(), building::MAP_IDX_1);
}

TEST_F(BILaunchResourceMgrTest, MapItemPicturesCountTowardsOneHundredAndAddFramesOnlyWhenTheirListResolves) {
    building::LyMapScrollView::setPreloadImgs({"item_a", "item_b", "item_c"});
    putSheet("item_a", "item_a_frame.png", true);
    putSheet("item_b", "", false);  // a picture without a frame list: loaded, frames skipped
    startStaged();
    frames(20);

    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(loader()->getMapItemStems(), (std::vector<std::string>{"item_a", "item_b", "item_c"}));
    // The missing third picture still counts towards progress, otherwise the load could not reach
    // 100.
    EXPECT_TRUE(log_.contains("没找到item_c.webp"));
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("item_a_frame.png"), nullptr);
    EXPECT_FALSE(log_.contains("no texture given"));
    // This label is absent from the staged load without map items, so it shows that the item stage
    // ran.
    EXPECT_TRUE(labelled("fun"));
    ASSERT_EQ(percents_.size(), 37u + 3u + 3u);
    // The third value from the end is the first map item. The 80 is split over three items, so it
    // reads (40.75 + 26.67) / 120.75, about 55.8 percent.
    EXPECT_NEAR(percents_[percents_.size() - 3], 100.0 * (40.75 + 80.0 / 3) / 120.75, 1e-3);
    EXPECT_FLOAT_EQ(percents_.back(), 100.0f);
}

TEST_F(BILaunchResourceMgrTest, TheBlockingLoadRunsOnceAndLoadsTheVisibleMapItems) {
    building::LyMapScrollView::setPreloadImgs({"item_a"});
    putSheet("item_a", "item_a_frame.png", true);
    loader()->loadResources();
    EXPECT_TRUE(log_.contains("BIloadResources---START"));
    EXPECT_TRUE(log_.contains("BIloadResources---END"));
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("item_a_frame.png"), nullptr);
    EXPECT_TRUE(engine::AudioEngine::callsOf("preload").empty());
    // With the log emptied, any START or END line found afterwards could only come from the second
    // call.
    log_.clear();
    loader()->loadResources();
    EXPECT_FALSE(log_.contains("BIloadResources"));
}

}  // namespace
}  // namespace game_test
