/*
 * Drives the launch loader both ways it can run, as a staged load spread over engine frames and as
 * a blocking call, and checks what reaches the layer pool, sprite frame cache and shader cache.
 * Loader, pool and caches are singletons shared between tests, so the fixture resets them around
 * each one. A staged test registers its callbacks and then steps the director by hand. Progress
 * comes back as a completion counter, a list of percentages and the stage labels picked out of the
 * captured log.
 */
#include "Match3-Class/Common/Utils/LaunchResourceMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameStoreFixture.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "PngFixture.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EngineThreadQueue.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Scene.h"

namespace game_test {
namespace {

// A fresh loader and pool on a running scene; the pool's layers are plain empty layers.
class LaunchResourceMgrTest : public GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        // The loader remembers that a load has begun and skips a later one, so each test needs a
        // new instance.
        LaunchResourceMgr::destroyInstance();
        CtlGamePool::getInstance()->reset();
        CtlGamePool::getInstance()->setLayerCreator([](const std::string& name, const std::string&) {
            QCoreLayer* layer = QCoreLayer::create();
            layer->setLayoutName(name);
            layer->retain();
            return layer;
        });
        engine::AudioEngine::reset();
        engine::SpriteFrameCache::getInstance()->reset();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
    }

    // The loader goes away while completions_ and percents_ still exist, because its callbacks
    // hold a pointer to this fixture and a staged load may be unfinished. The base fixture is torn
    // down last, the reverse of SetUp.
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::EngineThreadQueue::shared().clear();
        LaunchResourceMgr::destroyInstance();
        CtlGamePool::getInstance()->reset();
        engine::Director::getInstance()->stepFrames(1);
        engine::SpriteFrameCache::getInstance()->reset();
        engine::GLProgramCache::getInstance()->reset();
        engine::AudioEngine::reset();
        GameStoreFixture::TearDown();
    }

    static LaunchResourceMgr* loader() { return LaunchResourceMgr::getInstance(); }
    static void frames(int n, float dt = engine::Director::DEFAULT_FRAME) {
        engine::Director::getInstance()->stepFrames(n, dt);
    }

    // Only registers the callbacks and starts the load; the stages need frames() to advance.
    void startStaged() {
        loader()->loadResourcesAsync([this] { ++completions_; }, [this](float p) { percents_.push_back(p); });
    }

    // The stage labels logged, in order.
    std::vector<std::string> labels() const {
        // Takes the text between "] " and " 耗时" of records that begin with the load-time prefix. A
        // record starting "[加载时间::match3资源] init 耗时" yields "init", since open + 2 steps over the
        // bracket and the space. Records lacking one of the three marks are passed over.
        std::vector<std::string> names;
        for (const auto& record : log_.records()) {
            const std::string& text = record.text;
            const size_t open = text.find("] ");
            const size_t close = text.find(" 耗时");
            if (text.rfind("[加载时间::match3资源]", 0) != 0 || open == std::string::npos || close == std::string::npos)
                continue;
            names.push_back(text.substr(open + 2, close - open - 2));
        }
        return names;
    }

    // Writes a sheet with one 3 x 3 frame that covers its whole 3 x 3 picture. The bytes are PNG
    // whatever extension the picture name has.
    void putSheet(const std::string& picture, const std::string& plist, const std::string& frame) {
        putResource(plist, "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>" + frame +
                               "</key><dict><key>frame</key><string>{{0,0},{3,3}}</string><key>offset</key>"
                               "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key>"
                               "<string>{3,3}</string></dict></dict><key>metadata</key><dict><key>format</key>"
                               "<integer>2</integer></dict></dict></plist>");
        const std::vector<unsigned char> png = testing_support::makePng(3, 3);
        putResource(picture, std::string(png.begin(), png.end()));
    }

    engine::CapturingLog log_;
    int completions_ = 0;
    std::vector<float> percents_;
};

// The sum is 9 + 0 + 4 + 2.5 + 24 = 39.5. Changing the length of a list in the loader changes this
// number and the report counts in the tests below.
TEST_F(LaunchResourceMgrTest, TheWeightCountsSheetsPicturesQuarterSoundsFunctionsAndQuarterPools) {
    // 9 sheets + 0 pictures + 16 / 4 sounds + 2 x 1.25 functions + 96 / 4 layer pools.
    EXPECT_FLOAT_EQ(loader()->getTotalWeight(), 39.5f);
}

TEST_F(LaunchResourceMgrTest, AStagedLoadRunsItsStagesInOrderAndReachesOneHundred) {
    // Both candy.png and candy.webp exist, so the texture path checked below tells which one was
    // chosen. The frame in other.plist must stay unknown, as no loaded sheet uses that plist.
    putSheet("candy.png", "candy.plist", "candy_frame.png");
    putSheet("candy.webp", "other.plist", "unused.png");
    putSheet("tile.webp", "tile.plist", "tile_frame.png");
    startStaged();
    EXPECT_EQ(completions_, 0);
    frames(200);

    EXPECT_EQ(completions_, 1);
    // No picture stage: its list is empty, so neither its label nor a percentage.
    EXPECT_EQ(labels(), (std::vector<std::string>{"init", "img图片", "声音", "ccbi", "fun"}));
    // One report per item, whatever its weight: 9 sheets, 16 sounds, 2 functions and 96 pools make
    // 123. The weights only decide how far each report moves the percentage.
    ASSERT_EQ(percents_.size(), 9u + 16u + 2u + 96u);
    EXPECT_FLOAT_EQ(percents_.back(), 100.0f);
    for (size_t i = 1; i < percents_.size(); ++i) ASSERT_GE(percents_[i], percents_[i - 1]);

    // "candy" is loaded as PNG; each sheet's frames come with the texture just loaded.
    engine::SpriteFrame* candy = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("candy_frame.png");
    ASSERT_NE(candy, nullptr);
    ASSERT_NE(candy->getTexture(), nullptr);
    EXPECT_NE(candy->getTexture()->getPath().find("candy.png"), std::string::npos);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("tile_frame.png"), nullptr);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("unused.png"), nullptr);
    EXPECT_TRUE(log_.contains("no texture given for goal.plist"));  // a missing picture still counts

    EXPECT_EQ(CtlGamePool::getInstance()->layerPoolCount(), 96u);
    EXPECT_NE(engine::GLProgramCache::getInstance()->getGLProgram("laser"), nullptr);
}

TEST_F(LaunchResourceMgrTest, StartUpFunctionsAndLayerPoolsRunOnePerHundredthOfASecond) {
    startStaged();
    // Frame 1: the 9 sheets arrive and the sounds are asked for; frame 2: the 16 sounds arrive and
    // the first function runs. From then on, one step per 0.01 s frame, and the end a step later.
    std::vector<size_t> perFrame;
    // The cap of 300 frames ends the loop if the load never completes; the check on completions_
    // then fails instead of the test hanging.
    while (completions_ == 0 && perFrame.size() < 300) {
        const size_t before = percents_.size();
        frames(1, 0.01f);
        perFrame.push_back(percents_.size() - before);
    }
    EXPECT_EQ(completions_, 1);
    // Of the 123 reports, 9 + 17 arrive in the first two frames. The remaining 97, one function
    // and 96 pools, take a frame each, and one more frame only calls the completion, which gives
    // 100 frames.
    ASSERT_EQ(perFrame.size(), 2u + 97u + 1u);
    EXPECT_EQ(perFrame[0], 9u);
    EXPECT_EQ(perFrame[1], 17u);
    for (size_t i = 2; i + 1 < perFrame.size(); ++i) ASSERT_EQ(perFrame[i], 1u) << "frame " << i;
    EXPECT_EQ(perFrame.back(), 0u);
}

TEST_F(LaunchResourceMgrTest, ABlockingLoadRunsOnceAndNotAfterAStagedLoad) {
    // No frame is stepped here: the pools are filled by the time the call returns.
    loader()->loadResources();
    EXPECT_EQ(CtlGamePool::getInstance()->layerPoolCount(), 96u);
    EXPECT_EQ(log_.count("M3loadResources---START"), 1u);
    EXPECT_EQ(log_.count("M3loadResources---END"), 1u);
    EXPECT_EQ(engine::AudioEngine::callsOf("preload").size(), 16u);
    loader()->loadResources();
    EXPECT_EQ(log_.count("M3loadResources---START"), 1u);

    // A new loader has no memory of the blocking load, and the emptied pool makes the count of 0
    // at the end meaningful.
    LaunchResourceMgr::destroyInstance();
    CtlGamePool::getInstance()->reset();
    startStaged();
    // Drops the records so far, including the START of the blocking load above, so the next check
    // sees only what the second call logs. The staged load has merely begun, and that is already
    // enough to make the blocking one do nothing.
    log_.clear();
    loader()->loadResources();
    EXPECT_FALSE(log_.contains("M3loadResources"));
    EXPECT_EQ(CtlGamePool::getInstance()->layerPoolCount(), 0u);
}

TEST_F(LaunchResourceMgrTest, AStagedLoadAfterAFinishedOneCompletesAtOnceWithoutPercentages) {
    startStaged();
    frames(200);
    ASSERT_EQ(completions_, 1);
    percents_.clear();
    int second = 0;
    // The completion runs inside this call, with no frame stepped. The first load's callback is
    // not called again, so completions_ stays at 1.
    loader()->loadResourcesAsync([&] { ++second; }, [this](float p) { percents_.push_back(p); });
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(percents_.empty());
    EXPECT_EQ(completions_, 1);
}

TEST_F(LaunchResourceMgrTest, ShaderProgramsReadTheirFilesAndLaserUsesTheBuiltInVertexShader) {
    // The sources are read when the programs are created, so the files have to be written first.
    // Laser gets a fragment file only, because its vertex source is built in.
    putResource("laser.fsh", "laser fragment");
    putResource("shockwave.vert", "wave vertex");
    putResource("shockwave.frag", "wave fragment");
    loader()->createShaderGLProgram();
    engine::GLProgram* laser = engine::GLProgramCache::getInstance()->getGLProgram("laser");
    engine::GLProgram* wave = engine::GLProgramCache::getInstance()->getGLProgram("shockwave");
    ASSERT_NE(laser, nullptr);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(laser->getFragmentSource(), "laser fragment");
    EXPECT_EQ(laser->getVertexSource(), engine::shaders::positionTextureColorNoMvpVert);
    EXPECT_EQ(wave->getVertexSource(), "wave vertex");
    EXPECT_EQ(wave->getFragmentSource(), "wave fragment");
}

}  // namespace
}  // namespace game_test
