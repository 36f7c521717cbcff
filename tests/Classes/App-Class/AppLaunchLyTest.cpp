// The launch scene on the shipped files: the staged bar, the second layout, the hand-over to the
// house map, the launch interstitial once per process, and the level-pack check.
#include "App-Class/AppLaunchLy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "App-Class/AppLoading.h"
#include "Building-Class/Common/Utils/BILaunchResourceMgr.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BIMapGrids.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Classes/GameStoreFixture.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Controller/CtlLevelDownload.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/Scheduler.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"

namespace {

// Runs the real launch scene frame by frame on the shipped assets. Much of what it touches is
// static or a singleton, so that state is cleared both before and after each test.
class AppLaunchLyTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        files().setResourceRoot(std::string(MARLOWEN_SOURCE_DIR) + "/assets");
        files().addSearchPath("layouts");
        files().addSearchPath("skeletons");
        // Remembered so that TearDown can register it again, whatever bus the launch has put in
        // its place.
        previousBus_ = building::ModuleBusMgr::getInstance()->getModuleBus();
        forget();
    }
    void TearDown() override {
        // The director goes first, ahead of the singletons that the scene's code works with.
        engine::Director::getInstance()->reset();
        building::ModuleBusMgr::getInstance()->registerModuleBus(previousBus_);
        forget();
        GameStoreFixture::TearDown();
    }
    // Puts the process-wide state back to its start. Without it the once-per-process flag set by
    // one test would hold back the interstitial in the next, and a level-pack switch left on would
    // delay loading.
    static void forget() {
        engine::LayoutReader::clearCache();
        AppLaunchLy::_gameLunchShowed = false;
        M3GVar::_levelDownlad = false;
        CtlLevelDownload::destoryInstance();
        ad::AdUtils::destroyInstance();
        building::LaunchResourceMgr::destroyInstance();
        building::CtlMapDownload::destroyInstance();
        // These two singletons are not destroyed like the ones above; they are given the index for
        // no map instead.
        building::CtlMapParse::getInstance()->parseMap(building::MAP_IDX_NONE);
        building::MapGrids::getInstance()->parseGrids(building::MAP_IDX_NONE);
    }

    // Starts a fresh scene and adds the launch layer to it; returns null when the layer cannot be
    // made. A second call within a test replaces the running scene. The caller gets a plain
    // pointer, so a test that looks at the layer after it has left its scene must hold it in a
    // RefPtr.
    AppLaunchLy* launch() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        step(1);  // a replaced scene changes at the end of a frame
        AppLaunchLy* layer = AppLaunchLy::Layer();
        if (layer) engine::Director::getInstance()->getRunningScene()->addChild(layer);
        return layer;
    }
    static void step(int frames) { engine::Director::getInstance()->stepFrames(frames); }
    // Frames until the condition holds, at most `limit`; false when it never did.
    template <class Condition>
    static bool stepUntil(Condition condition, int limit = 600) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // test after the loop sees the effect of the last step.
        for (int frame = 0; frame < limit; ++frame) {
            if (condition()) return true;
            step(1);
        }
        return condition();
    }
    static engine::Node* scene() { return engine::Director::getInstance()->getRunningScene(); }

    building::ModuleBus* previousBus_ = nullptr;
};

TEST_F(AppLaunchLyTest, TheBarFillsItsFirstFifthStageByStageOneStepPerFrame) {
    AppLaunchLy* layer = launch();
    ASSERT_NE(layer, nullptr);
    // The first fifth of the bar is shared out by weight: 20 / 6 = 3.33 percent for each unit.
    EXPECT_FLOAT_EQ(layer->getTotalWeight(), 6.0f);
    ASSERT_NE(layer->getProgressTimer(), nullptr);
    EXPECT_FLOAT_EQ(layer->getPercentage(), 0.0f);
    // The drawn bar has a scale of its own: at 0 percent the timer already stands at 9.
    EXPECT_FLOAT_EQ(layer->getProgressTimer()->getPercentage(), 9.0f);

    std::vector<float> seen{0};
    std::vector<uint64_t> frames{engine::Director::getInstance()->getTotalFrames()};
    // Ends at six values or at frame 200, so a bar that stalls fails the size check below instead
    // of hanging the test.
    while (seen.size() < 6 && engine::Director::getInstance()->getTotalFrames() < 200) {
        step(1);
        const float now = layer->getPercentage();
        // Sampled once per frame, so two advances within one frame show up as a single larger one.
        if (std::fabs(now - seen.back()) > 0.001f) {
            seen.push_back(now);
            frames.push_back(engine::Director::getInstance()->getTotalFrames());
        }
    }
    // The sound's preload answers in the frame the image arrives, and the first parse step follows
    // at once: the bar passes 7.5 within that frame and shows 11.67 at its end.
    const float expected[] = {0, 3.333333f, 6.666667f, 11.666667f, 15.833333f, 20};
    ASSERT_EQ(seen.size(), 6u);
    // In units of weight the values are 0, 1, 2, 3.5, 4.75 and 6. The passed-over 7.5 is 2.25
    // units, and each of the three parse steps adds 1.25, or 4.17 percent.
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 0.01f) << "value " << i;
    EXPECT_LT(frames[3], frames[4]);
    EXPECT_LT(frames[4], frames[5]) << "each parse step runs in a frame of its own";

    float last = seen.back();
    // The rest of the way is checked in the condition itself: on each frame the bar may stand
    // still or grow but not fall back, until the second layer appears.
    ASSERT_TRUE(stepUntil([&] {
        EXPECT_GE(layer->getPercentage(), last);
        last = layer->getPercentage();
        return layer->getSecondLayer() != nullptr;
    }));
    EXPECT_NEAR(layer->getPercentage(), 100.0f, 0.01f);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->getParent(), scene()) << "hidden, the launch layer stays";
}

TEST_F(AppLaunchLyTest, ContinueHandsOverToTheMapWithBothEventsBeforeTheInterstitialIsReady) {
    // The reference keeps the layer alive after the hand-over takes it out of the scene;
    // getParent() is still called on it then.
    engine::RefPtr<AppLaunchLy> layer(launch());
    std::vector<std::string> events;
    for (const char* name : {"EVENT_ENTER_GAME", "EVENT_ENTER_MAP"}) {
        // Both listeners append to one vector, so the comparison below covers the order of the
        // events and a repeated event as well as their presence.
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [&events, name](engine::EventCustom*) { events.push_back(name); });
    }
    ASSERT_TRUE(stepUntil([&] { return layer->getSecondLayer() != nullptr; }));
    QCoreBtn* button = layer->getSecondLayer()->getCoreBtn("btnContinue");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(static_cast<bool>(button->clickCallback));
    // Calls the button's callback directly, without going through a touch.
    button->clickCallback(button, -1);
    // The layer losing its parent is the sign that the hand-over is complete, so the map is looked
    // up only after this.
    ASSERT_TRUE(stepUntil([&] { return layer->getParent() == nullptr; }, 300));
    EXPECT_EQ(events, (std::vector<std::string>{"EVENT_ENTER_GAME", "EVENT_ENTER_MAP"}));
    // A missing child and a child of another type both end as null here.
    EXPECT_NE(dynamic_cast<building::LyMap*>(scene()->getChildByTag(AppLoading::kLayerTag)), nullptr);
    EXPECT_FALSE(AppLaunchLy::_gameLunchShowed);
    // The advertisement becomes ready only now, with the launch layer gone. The 60 frames give a
    // poll that was still running time to react, which would set the flag and record a "show"
    // request.
    ad::AdUtils::shared()->interstitial->markReady("Before", true);
    step(60);
    EXPECT_FALSE(AppLaunchLy::_gameLunchShowed) << "the poll ended with the launch layer";
    for (const auto& request : ad::AdUtils::shared()->interstitial->getRequests()) EXPECT_NE(request.kind, "show");
}

TEST_F(AppLaunchLyTest, TheLaunchInterstitialShowsOncePerProcess) {
    // Ready before the launch, so the scene can show it without further help from the test.
    ad::AdUtils::shared()->interstitial->markReady("Before", true);
    engine::RefPtr<AppLaunchLy> first(launch());
    ASSERT_TRUE(stepUntil([&] { return AppLaunchLy::_gameLunchShowed; }));
    auto shows = [] {
        int count = 0;
        // The comparison adds 1 for a "show" request and 0 for one of another kind.
        for (const auto& request : ad::AdUtils::shared()->interstitial->getRequests()) count += request.kind == "show";
        return count;
    };
    EXPECT_EQ(shows(), 1);

    // Closes the first showing and makes the next one ready, so that a missing advertisement
    // cannot be the reason why the second launch shows none.
    ad::AdUtils::shared()->interstitial->onIntersitialAdClosed(nullptr);
    ad::AdUtils::shared()->interstitial->markReady("Before", true);
    engine::RefPtr<AppLaunchLy> second(launch());
    ASSERT_TRUE(stepUntil([&] { return second->getSecondLayer() != nullptr; }));
    // Leaves time for a late showing after the second layer is up, so the count is not taken too
    // early.
    step(120);
    EXPECT_EQ(shows(), 1) << "a second launch scene does not show it again";
}

TEST_F(AppLaunchLyTest, WithTheLevelPackSwitchLoadingWaitsForTheCheck) {
    // Must come after SetUp, which switches it off, and before launch(), so that the new layer
    // finds it on.
    M3GVar::_levelDownlad = true;
    AppLaunchLy* layer = launch();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(CtlLevelDownload::kTimerKey,
                                                                             CtlLevelDownload::getInstance()));
    // The two steps lie on either side of the one-second poll: after 50 frames the bar still
    // stands at 0, after 70 it has moved.
    step(50);
    EXPECT_FLOAT_EQ(layer->getPercentage(), 0.0f) << "nothing loads before the once-a-second poll";
    step(20);
    EXPECT_GT(layer->getPercentage(), 0.0f);
}

}  // namespace
