// The whole launch handler on the shipped files and the fake Java side: the A/B group, the
// performance class, the design policy, the view, the first scene, and the lifecycle handlers.
#include "App-Class/GameApplication.h"

#include <gtest/gtest.h>

#include "App-Class/AppLaunchLy.h"
#include "App-Class/AppPlatform.h"
#include "Building-Class/Common/Utils/BILaunchResourceMgr.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Classes/GameStoreFixture.h"
#include "Common/Engine/BigFile.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "engine/assets/AudioEngine.h"
#include "engine/core/GLView.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Scene.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "platform/FakeJavaApplication.h"
#include "platform/FakeJavaBackend.h"
#include "platform/JniHelper.h"

namespace {

using platform::FakeJavaApplication;
using platform::FakeJavaBackend;

// Runs the real launch handler against the shipped assets. A launch leaves its marks in many
// process-wide objects, so forget() runs both before and after each test, and the module bus found
// at the start is put back at the end.
class GameApplicationLaunchTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        files().setResourceRoot(std::string(MARLOWEN_SOURCE_DIR) + "/assets");
        files().addSearchPath("layouts");
        files().addSearchPath("skeletons");
        previousBus_ = building::ModuleBusMgr::getInstance()->getModuleBus();
        platform::JniHelper::setBackend(nullptr);
        // The reset drops registered answers, so it must come before the fake application is
        // installed and the memory answer is given.
        FakeJavaBackend::shared().reset();
        FakeJavaApplication::shared().install(FakeJavaBackend::shared());
        answerMemory(3000);
        forget();
    }
    void TearDown() override {
        // Goes first, so that no scene of the launch is still running when the services are
        // destroyed.
        engine::Director::getInstance()->reset();
        building::ModuleBusMgr::getInstance()->registerModuleBus(previousBus_);
        forget();
        FakeJavaApplication::shared().erasePreferences();
        FakeJavaBackend::shared().reset();
        GameStoreFixture::TearDown();
    }
    // Imitates the end of a process: cached layouts, service objects and the shown flag go. Stored
    // preferences stay, and the tear-down erases them separately, because a later run has to find
    // them.
    static void forget() {
        engine::LayoutReader::clearCache();
        engine::LayoutReader::setCacheBypass({});
        BigFile::destroyInstance();
        ad::AdUtils::destroyInstance();
        KestrowSdk::getInstance()->reset();
        KestrowFile::destroyInstance();
        gtuser2::GTUser::destroyInstance();
        building::LaunchResourceMgr::destroyInstance();
        building::CtlMapDownload::destroyInstance();
        AppLaunchLy::_gameLunchShowed = false;
        FakeJavaApplication::shared().restart();
    }
    void answerMemory(int32_t megabytes) {
        FakeJavaBackend::shared().answer({AppPlatform::getUtilsClassPath(), "getDeviceMemory", "()I"},
                                         platform::JavaValue(megabytes));
    }
    // Counts by method name in the recorded calls, each match adding 1, so a launch that never
    // asked gives 0.
    size_t memoryQuestions() const {
        size_t count = 0;
        for (const auto& call : FakeJavaBackend::shared().calls()) count += call.method.name == "getDeviceMemory";
        return count;
    }
    // A later run of the app: the stores are read back, every service starts afresh.
    void nextRun() {
        engine::Director::getInstance()->reset();
        restart();
        forget();
    }

    // The same object serves every run of a test; what makes a run new is the state cleared around
    // it.
    GameApplication app;
    building::ModuleBus* previousBus_ = nullptr;
};

TEST_F(GameApplicationLaunchTest, TheFirstRunDrawsGroupTwentyFourAndALaterRunKeepsIt) {
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(M3GVar::_userGroup, 24);
    EXPECT_EQ(M3GVar::_levelType, 24);
    // The drawn group also has to reach the Java preferences, since those are all that the next
    // run can read it from.
    EXPECT_EQ(FakeJavaApplication::shared().storedInt(GameApplication::kTestGroupKey), 24);
    EXPECT_EQ(KestrowSdk::getInstance()->getGroup(), 24);

    nextRun();
    app.applicationDidFinishLaunching();
    EXPECT_EQ(M3GVar::_userGroup, 24) << "a later run reads the stored group";

    // A later run whose store lost the group (the install's first-launch mark is still there).
    nextRun();
    FakeJavaApplication::shared().erasePreferences();
    // Set again after the erasing, so that the launch sees an install that is not new. It then
    // draws no group and falls back to 0.
    KestrowPlatform::getInstance()->setIntForKey("isNewUser_1", 1);
    app.applicationDidFinishLaunching();
    EXPECT_EQ(M3GVar::_userGroup, 0);
    EXPECT_EQ(M3GVar::_levelType, 0);
}

TEST_F(GameApplicationLaunchTest, TheMemoryClassIsReportedOnlyOnTheFirstRun) {
    struct Case {
        int32_t memory;
        int performance;
    };
    // Each limit belongs to the lower class: 1024 is still class 1 and 2048 still class 2, and one
    // more megabyte moves up.
    for (const Case& c : {Case{1024, 1}, Case{1025, 2}, Case{2048, 2}, Case{2049, 3}}) {
        EXPECT_EQ(GameApplication::performanceClassFor(c.memory), c.performance) << c.memory;
    }
    answerMemory(2049);
    app.applicationDidFinishLaunching();
    EXPECT_EQ(memoryQuestions(), 1u);
    // The argument 3 selects the value, and the expected 3 is the class for 2049 megabytes; the
    // two are equal by chance.
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getCustomInt(3), 3);
    EXPECT_TRUE(store().getBoolForKey("K_MACH_PERF", false));
    EXPECT_TRUE(store().getBoolForKey("BrightfoldHasOpen", false));

    nextRun();
    // Drops what was recorded so far, so that the count below covers the second launch alone.
    FakeJavaBackend::shared().clearCalls();
    app.applicationDidFinishLaunching();
    EXPECT_EQ(memoryQuestions(), 0u);
}

TEST_F(GameApplicationLaunchTest, TallScreensKeepTheDesignWidthAndAnExistingViewStays) {
    // The choice depends on height over width: 2160 / 1080 = 2.0 keeps the width, while 1270 / 720
    // and 1200 / 680, both about 1.76, keep the height.
    EXPECT_EQ(GameApplication::resolutionPolicyFor({1080, 2160}), engine::ResolutionPolicy::FIXED_WIDTH);
    EXPECT_EQ(GameApplication::resolutionPolicyFor({720, 1270}), engine::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(GameApplication::resolutionPolicyFor({680, 1200}), engine::ResolutionPolicy::FIXED_HEIGHT);

    // Must run before the view is created, because the view takes its depth and stencil bits from
    // these attributes.
    app.initGLContextAttrs();
    engine::GLView* view = engine::GLView::create("Existing");
    view->setFrameSize(1080, 2160);
    engine::Director::getInstance()->setOpenGLView(view);
    app.applicationDidFinishLaunching();
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView(), view);
    EXPECT_EQ(engine::Director::getInstance()->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
    EXPECT_EQ(view->getContextAttrs().depthBits, 24);
    EXPECT_EQ(view->getContextAttrs().stencilBits, 8);
}

TEST_F(GameApplicationLaunchTest, TheLaunchMakesTheViewAndRunsTheLaunchScene) {
    app.applicationDidFinishLaunching();
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Marlowen");
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    // An assertion and not an expectation, because the next line reads child 0 and needs it to
    // exist.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<AppLaunchLy*>(scene->getChildren().at(0)), nullptr);
    EXPECT_EQ(ad::AdUtils::shared()->getOnResumePage(), "OnResume");
}

TEST_F(GameApplicationLaunchTest, AnAdOverSilencedMusicStartsNothingAndTheBannerCallbackDoesNothing) {
    app.applicationDidFinishLaunching();
    CtlAudioMgr::getInstance()->stopBackgroundMusic();
    // Forgets the tracks started by the launch itself, so any play2d found below comes from the ad
    // callbacks.
    engine::AudioEngine::clearCalls();
    app.kestrowInterstitialAdOpen();
    app.kestrowInterstitialAdClose();
    app.bannerFirstShowCallback();
    EXPECT_TRUE(engine::AudioEngine::callsOf("play2d").empty()) << "pausing and resuming start no track";
}

TEST_F(GameApplicationLaunchTest, AChangeJustBeforeAPauseIsOnDiskAfterIt) {
    app.applicationDidFinishLaunching();
    store().setIntegerForKey("justBeforePause", 7);
    app.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_TRUE(KestrowSdk::getInstance()->isInBackground());
    // Reads the store back from disk, so the 7 is found only if going into the background wrote it
    // out.
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("justBeforePause", 0), 7);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
}

}  // namespace
