/*
 * Brings the game up and carries it through pauses. The launch handler applies the deployment
 * settings, prepares the engine, draws the test group, starts the ad and privacy services, sets up
 * the view, and finally runs a scene that holds the launch layer. Values that other code reads,
 * such as the user group and the level flags, are left in the statics of M3GVar. The background
 * and foreground handlers mirror each other across the director, the SDK, the music and the game
 * events, and the ad callbacks use the same music pause and resume.
 */
#include "App-Class/GameApplication.h"

#include <cstdlib>

#include "App-Class/AppLaunchLy.h"
#include "App-Class/AppPlatform.h"
#include "App-Class/CtlSdkEvent.h"
#include "Common/Engine/BigFile.h"
#include "Common/Engine/EngineAssetRules.h"
#include "Common/Engine/EngineSwitches.h"
#include "Common/Engine/LayoutReaderAdditions.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Controller/CtlUserActRec.h"
#include "Match3-Class/UI/VeeConfig.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/DeploymentSettings.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "engine/core/GLView.h"
#include "engine/layout/LayoutReader.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowIconAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowTableViewAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Privacy/KestrowPrivacy.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {

constexpr const char* kOpenedKey = "BrightfoldHasOpen";
// Stored once the performance class has been reported, so later launches skip the report.
constexpr const char* kPerformanceKey = "K_MACH_PERF";
constexpr int kPerformanceCustomInt = 3;
// 1200/680 as a single-precision float.
constexpr float kTallRatio = 1.7647059f;

}  // namespace

GameApplication::~GameApplication() { engine::AudioEngine::end(); }

void GameApplication::initGLContextAttrs() { engine::GLView::setGLContextAttrs(engine::GLContextAttrs()); }

void GameApplication::prepareEngine() {
    EngineSwitches::setLayoutParticleUseEmitrate(true);
    EngineSwitches::setParticleVisibleReset(true);
    EngineSwitches::setLayoutOpacityEnable(true);
    EngineSwitches::setAndroidMp3ReplaceOgg(true);
    EngineSwitches::setLayoutColorEnable(true);
    EngineSwitches::setDefaultEmptyPic("bg_empty.png");
    // The returned instance is dropped: the call is made so that the reader exists before the
    // layout loaders are registered.
    BigFile::getInstance();
    LayoutReaderAdditions::registerDefaultLoaders();
    // Hands over the function's address, not its result, so the rule is evaluated when the engine
    // calls the hook.
    engine::AudioEngine::setDecodedCacheHook(&EngineAssetRules::decodedSoundCacheAvailable);
}

void GameApplication::readEffectTimings() {
    // The node only carries the timings into VeeConfig's statics; nothing keeps it.
    VeeConfig::Layer();
}

// The last argument of each lookup is the fallback for a missing entry, so both level flags stay
// false unless the settings turn them on.
void GameApplication::applyDeploymentSettings() {
    const engine::DeploymentSettings& settings = engine::DeploymentSettings::getInstance();
    engine::net::HttpClient::getInstance()->setSettings(engine::net::HttpSettings::fromDeploymentSettings());
    AppPlatform::setUtilsClassPath(settings.getText("platform", "utilsClassPath", AppPlatform::kUtilsClassPath));
    CtlUserActRec::setScriptFolder(settings.getText("replay", "scriptFolder", ""));
    M3GVar::_levelDownlad = settings.getFlag("levels", "levelPackCheck", false);
    M3GVar::_levelServerTest = settings.getFlag("levels", "levelServerTest", false);
    // These layouts are looked up afresh every time: their folders change with the ads shown.
    engine::LayoutReader::setCacheBypass({"ZelInterstitialAd", "KestrowTableViewLayer", "KestrowTableViewCell"});
}

// A 1080x1920 frame has the ratio 1.78 and keeps the width: 680 units across and about 1209 down.
// A 1536x2048 frame has 1.33 and keeps the height: 1200 down and 900 across. The comparison is
// strict, so a frame of exactly 680x1200 takes FIXED_HEIGHT.
engine::ResolutionPolicy GameApplication::resolutionPolicyFor(const engine::Size& frame) {
    return frame.height / frame.width > kTallRatio ? engine::ResolutionPolicy::FIXED_WIDTH
                                                   : engine::ResolutionPolicy::FIXED_HEIGHT;
}

// Both limits are inclusive: 2048 gives 2 and 2049 gives 3. A reading of zero or below also lands
// in class 1.
int GameApplication::performanceClassFor(int memoryMegabytes) {
    if (memoryMegabytes <= 1024) return 1;
    if (memoryMegabytes <= 2048) return 2;
    return 3;
}

bool GameApplication::applicationDidFinishLaunching() {
    // Runs before the first AppPlatform call below and before the SDK starts, so the class path
    // and the connection settings are already in place for them.
    applyDeploymentSettings();
    prepareEngine();
    // The cast drops fractions of a second, so two launches within the same second give std::rand
    // the same seed.
    std::srand(static_cast<unsigned>(engine::Clock::wallSeconds()));

    // With the single entry 24 the draw has one candidate. The last argument of the call is the
    // length of this array and has to change together with it.
    const int groups[] = {kTestGroup};
    M3GVar::_userGroup = KestrowTool::getInstance()->getABCTestForFirstLaunchRandom(kTestGroupKey, groups, 1);
    // The level type is a copy of the group. Both must be set before the SDK's init and
    // setRemainGroup() below, which receive them.
    M3GVar::_levelType = M3GVar::_userGroup;

    KestrowSdk* sdk = KestrowSdk::getInstance();
    sdk->setLogMode(false);
    // Passes this object as the delegate, which is how the interstitial callbacks at the end reach
    // it.
    sdk->init(this, M3GVar::_levelType, M3GVar::_userGroup);

    engine::UserDefault& store = engine::UserDefault::getInstance();
    if (!store.getBoolForKey(kOpenedKey, false)) store.setBoolForKey(kOpenedKey, true);
    AppPlatform::getInstance()->setRemainGroup(0, M3GVar::_levelType);
    // Reports the performance class once per stored flag. A device with 1536 MB, for example, is
    // class 2, so the call becomes customInt(3, 2).
    if (!store.getBoolForKey(kPerformanceKey, false)) {
        const int performance = performanceClassFor(AppPlatform::getInstance()->getDeviceMemory());
        gtuser2::GTUser::getInstance()->customInt(kPerformanceCustomInt, performance);
        store.setBoolForKey(kPerformanceKey, true);
        // Written out at once, so that a process killed soon after does not report again on its
        // next launch. On a first launch this also saves the opened flag set above.
        store.flush();
    }

    KestrowIconAdController::getInstance()->init("271");
    KestrowTableViewAdController::getInstance()->init("272");
    KestrowPrivacy::getInstance()->init(
        engine::DeploymentSettings::getInstance().getText("privacy", "policyUrl", ""));
    sdk->requestDeviceId();

    ad::AdUtils* ads = ad::AdUtils::shared();
    for (const char* page : {"Before", "After", "LuckOut", "OnResume"}) ads->interstitial->preload(page);
    // The name has to match one of the pages preloaded above, or the resume page would not be
    // among those requested in advance.
    ads->setOnResumePage("OnResume");

    engine::Director* director = engine::Director::getInstance();
    // A view that already exists is kept. There must be one before the next line, which reads the
    // frame size that decides the resolution policy.
    if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create(kViewName));
    const engine::Size frame = director->getOpenGLView()->getFrameSize();
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight, resolutionPolicyFor(frame));
    director->setAnimationInterval(1.0 / 60.0);
    AppPlatform::getInstance()->reportLog("GameApplication::applicationDidFinishLaunching");
    // Done before the launch layer is created, so the timings are filled in by the time a screen
    // needs them.
    readEffectTimings();

    engine::Scene* scene = engine::Scene::create();
    // When the launch layer cannot be made, the scene is still run, without a child, and the
    // launch still reports success.
    if (AppLaunchLy* launch = AppLaunchLy::Layer()) scene->addChild(launch);
    director->runWithScene(scene);
    return true;
}

// Stops the director first, then tells the SDK, the music and the game, and saves last so that
// values stored by those steps are included.
void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    KestrowSdk::getInstance()->applicationDidEnterBackground();
    CtlAudioMgr::getInstance()->pauseBackgroundMusic();
    building::CtlSdkEvent::getInstance()->gamePause();
    // What changed just before the pause is on disk when the process is killed in the background.
    engine::UserDefault::getInstance().flush();
}

// Takes the background steps back in the same order; the flush has no counterpart here.
void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    KestrowSdk::getInstance()->applicationWillEnterForeground();
    CtlAudioMgr::getInstance()->resumeBackgroundMusic(false);
    building::CtlSdkEvent::getInstance()->gameResume();
}

// The result is not used; closing the ad, not this callback, brings the music back.
void GameApplication::kestrowInterstitialAdCallback(const std::string& result) { (void)result; }

void GameApplication::kestrowInterstitialAdOpen() { CtlAudioMgr::getInstance()->pauseBackgroundMusic(); }

void GameApplication::kestrowInterstitialAdClose() { CtlAudioMgr::getInstance()->resumeBackgroundMusic(false); }
