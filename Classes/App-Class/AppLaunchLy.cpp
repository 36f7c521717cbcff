/*
 * Runs the start of the app as a chain of callbacks. Entering the layer schedules
 * loadNextResources, which picks the first unfinished stage; the last completion of a stage calls
 * it again until the house side takes over and ends in toNextLayer2. The second layout then covers
 * the hidden launch layer, whose timers and callbacks still drive the music, the interstitial and
 * the change to the map. Counters per stage feed the progress bar, and this layer removes itself
 * at the very end, so it has to outlive the loads that call back into it.
 */
#include "App-Class/AppLaunchLy.h"

#include <algorithm>
#include <new>

#include "App-Class/AppBgResourceMgr.h"
#include "App-Class/AppLaunchLyLoader.h"
#include "App-Class/AppLoading.h"
#include "App-Class/AppModuleBus.h"
#include "Building-Class/Common/Utils/BILaunchResourceMgr.h"
#include "Building-Class/Map/BIBuildingMgr.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BIMapGrids.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Common/Utils/NodeUtil.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlLevelDownload.h"
#include "Match3-Class/Trigger/TriggerManager.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"

bool AppLaunchLy::_gameLunchShowed = false;

namespace {

constexpr const char* kTag = "AppLaunchLy";
constexpr const char* kLaunchPage = "Before";
constexpr const char* kLaunchMusic = "sound_ccb_veeMainLayer1.mp3";
constexpr float kStartDelay = 0.02f;
constexpr float kStepDelay = 0.01f;
constexpr float kMusicDelay = 1.0f / 6.0f;
constexpr float kReadyPoll = 0.2f;
constexpr float kLevelCheckPoll = 1.0f;
constexpr float kRemoveDelay = 0.03f;
constexpr int kLoadingAnimZ = 9;

// Counts from the moment the program started; every stage line restarts it.
int64_t stageClockStart = engine::Clock::processorMicros();

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// "appLaunchLy2.webp" gives "appLaunchLy2.plist"; a path without a dot just gets the ending.
std::string frameListOf(const std::string& picturePath) {
    const size_t dot = picturePath.rfind('.');
    return (dot == std::string::npos ? picturePath : picturePath.substr(0, dot)) + ".plist";
}

// Only logs. The member is then stored as null, and the code that moves the bar and the marker
// tests for that.
void reportBadMember(const std::string& name) {
    engine::Log::format(engine::LogLevel::Error, kTag, "assertion: %s, onAssignLayoutMember, \"%s\" must be a sprite",
                        __FILE__, name.c_str());
}

}  // namespace

AppLaunchLy* AppLaunchLy::create() {
    auto* layer = new (std::nothrow) AppLaunchLy();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    // Reached with a null layer as well, where delete does nothing.
    delete layer;
    return nullptr;
}

AppLaunchLy* AppLaunchLy::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    // Both loaders must be registered before the layout is read, as the reader finds them by class
    // name. The AppLaunchLy loader comes back to create, so the constructor has run before members
    // are assigned.
    library->registerNodeLoader("AppLaunchLy", AppLaunchLyLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    return readLayer<AppLaunchLy>(kLayoutFile, library, true);
}

AppLaunchLy::AppLaunchLy() {
    AppModuleBus::getInstance()->init();
    AppBgResourceMgr::getInstance()->init();
    sheets_ = {"appLaunchLy2"};
    images_ = {"s_appLoading.webp"};
    sounds_ = {kLaunchMusic};
    steps_ = {[] { building::CtlMapParse::getInstance()->parseMap(building::MAP_IDX_1); },
              [] { building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_1); },
              [] { building::MapGrids::getInstance()->parseGrids(building::MAP_IDX_1); }};
    // A sheet or picture weighs 1, a sound 0.25 and a parse step 1.25. With the lists above this
    // is 1 + 1 + 0.25 + 3.75 = 6. updatePercentage must use the same weights, or the first part of
    // the bar would not end at 20.
    totalWeight_ = static_cast<float>(sheets_.size() + images_.size()) + 0.25f * static_cast<float>(sounds_.size()) +
                   1.25f * static_cast<float>(steps_.size());
}

// Drops the frames before the textures they refer to. The "s_appLoading.webp" picture loaded by
// this layer is not dropped here.
AppLaunchLy::~AppLaunchLy() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->removeSpriteFramesFromFile("appLaunchLy1.plist");
    frames->removeSpriteFramesFromFile("appLaunchLy2.plist");
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    textures->removeTextureForKey("appLaunchLy1.webp");
    textures->removeTextureForKey("appLaunchLy2.webp");
}

bool AppLaunchLy::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    // Takes a member only when it is meant for this very layer; other targets and names go on to
    // the base class. A node of the wrong type is still answered with true, so the base class is
    // not asked about it.
    if (target == static_cast<engine::Ref*>(this) && (memberName == "spProgress" || memberName == "spProgressFlag")) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!sprite) reportBadMember(memberName);
        (memberName == "spProgress" ? spProgress_ : spProgressFlag_) = sprite;
        return true;
    }
    return QCoreLayer::onAssignLayoutMember(target, memberName, node);
}

void AppLaunchLy::onEnter() {
    QCoreLayer::onEnter();
    // Builds the timer once, so entering again keeps the existing bar. Without the sprite there is
    // no bar and loading goes on all the same.
    if (!progressTimer_ && spProgress_) {
        common::s_progress_args bar;
        bar.midpointX = 0;
        bar.midpointY = 0.5f;
        // Change rates of 1 and 0 with the midpoint at x 0 make the bar grow along x only, from
        // its left edge.
        bar.barChangeRateX = 1;
        bar.barChangeRateY = 0;
        bar.reverseDirection = false;
        bar.type = 1;
        progressTimer_ = common::NodeUtil::createProgressTimeFromSprite(spProgress_, bar);
    }
    updatePercentage();
    if (M3GVar::_levelDownlad) {
        // The level-pack check decides the level set before anything of it is parsed.
        CtlLevelDownload::getInstance()->startCheck();
        schedule(
            [this](float) {
                if (!CtlLevelDownload::getInstance()->isFinishCheck()) return;
                // Stops the poll first; otherwise the next tick would start the stages a second
                // time.
                unschedule("levelDownload_isFinishCheck");
                loadNextResources();
            },
            kLevelCheckPoll, "levelDownload_isFinishCheck");
    } else {
        scheduleOnce([this](float) { loadNextResources(); }, kStartDelay, "loadResource_start");
    }
    // Both branches above only schedule the loading, so this call comes before the first stage.
    TriggerManager::getInstance()->initConfigs();
}

// At 0 the bar stands at 9 and the marker at -188, at 20 they are at 25.7 and -106.4, and at 100
// at 92.5 and 220. The value is not clamped, and it is kept even when the layout gave no sprites.
void AppLaunchLy::setPercentage(float p) {
    percentage_ = p;
    if (progressTimer_) progressTimer_->setPercentage(9.0f + 0.835f * p);
    if (spProgressFlag_) spProgressFlag_->setPositionX(-188.0f + 4.08f * p);
}

void AppLaunchLy::updatePercentage() {
    // After the sheet and the picture this is 2 of 6, so 6.7 on the scale; the sound makes it 7.5
    // and the first parse step 11.7. With nothing to load, the total is zero and the value goes
    // straight to 20 instead of dividing by it.
    const float done = static_cast<float>(sheetsDone_ + imagesDone_) + 0.25f * static_cast<float>(soundsDone_) +
                       1.25f * static_cast<float>(stepsDone_);
    setPercentage(totalWeight_ > 0 ? done / totalWeight_ * 100.0f * 0.2f : 20.0f);
}

// Starts where updatePercentage ends: 0 gives 20, 50 gives 60 and 100 gives 100.
void AppLaunchLy::modulePercentage(float x) { setPercentage(20.0f + 0.8f * x); }

void AppLaunchLy::logStage(const char* label) {
    const int64_t now = engine::Clock::processorMicros();
    // A negative difference is cut to 0, as it would turn into a huge number in the unsigned type.
    const auto elapsedMs = static_cast<unsigned long>(std::max<int64_t>(now - stageClockStart, 0) / 1000);
    engine::Log::format(engine::LogLevel::Info, kTag, "[加载时间::公共资源] %s 耗时: %lu 毫秒", label, elapsedMs);
    // Reads the clock again so that the time spent on logging is not charged to the next stage.
    stageClockStart = engine::Clock::processorMicros();
}

// Called again by the last completion of each stage. An empty list counts as done and its stage is
// skipped, together with the log line that its method writes.
void AppLaunchLy::loadNextResources() {
    if (sheetsDone_ < static_cast<int>(sheets_.size())) {
        loadSheets();
    } else if (imagesDone_ < static_cast<int>(images_.size())) {
        loadImages();
    } else if (soundsDone_ < static_cast<int>(sounds_.size())) {
        loadSounds();
    } else if (stepsDone_ < static_cast<int>(steps_.size())) {
        runNextStep();
    } else {
        startHouseSide();
    }
}

void AppLaunchLy::loadSheets() {
    // The label names the part that has just ended, not the one that begins; "init" is the time up
    // to the first sheet.
    logStage("init");
    for (const std::string& sheet : sheets_) {
        engine::TextureCache::getInstance()->addImageAsync(
            sheet + ".webp", [this](engine::Texture2D* texture) { countSheet(texture); });
    }
}

void AppLaunchLy::countSheet(engine::Texture2D* texture) {
    // A sheet whose picture did not load still counts, without a frame list.
    if (texture) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(frameListOf(texture->getPath()), texture);
    // The counter goes up before updatePercentage, which reads it. The equality test below lets
    // only the last sheet start the next stage.
    ++sheetsDone_;
    updatePercentage();
    if (sheetsDone_ == static_cast<int>(sheets_.size())) loadNextResources();
}

void AppLaunchLy::loadImages() {
    logStage("plist");
    for (const std::string& image : images_) {
        // The texture is ignored, so a picture that failed to load still counts and cannot stall
        // the bar.
        engine::TextureCache::getInstance()->addImageAsync(image, [this](engine::Texture2D*) { countImage(); });
    }
}

void AppLaunchLy::countImage() {
    ++imagesDone_;
    updatePercentage();
    if (imagesDone_ == static_cast<int>(images_.size())) loadNextResources();
}

void AppLaunchLy::loadSounds() {
    logStage("img图片");
    // As with the pictures, the result is ignored and a failed preload counts as done.
    for (const std::string& sound : sounds_) engine::AudioEngine::preload(sound, [this](bool) { countSound(); });
}

void AppLaunchLy::countSound() {
    ++soundsDone_;
    updatePercentage();
    if (soundsDone_ == static_cast<int>(sounds_.size())) loadNextResources();
}

void AppLaunchLy::runNextStep() {
    if (stepsDone_ == 0) logStage("声音");
    // The index is in range because loadNextResources comes here only while stepsDone_ is below
    // the number of steps.
    steps_[static_cast<size_t>(stepsDone_)]();
    ++stepsDone_;
    updatePercentage();
    // Parsing runs synchronously, so going back through a timer lets a frame be drawn with the new
    // percentage between two steps.
    scheduleOnce([this](float) { loadNextResources(); }, kStepDelay, "loadNextResources-loadFun");
}

void AppLaunchLy::startHouseSide() {
    logStage("fun");
    building::LaunchResourceMgr::getInstance()->loadResourcesAsync([this] { toNextLayer2(); },
                                                                   [this](float x) { modulePercentage(x); });
}

void AppLaunchLy::toNextLayer2() {
    secondLayer_ = QCoreLayer::Layer(kSecondLayoutFile);
    if (!secondLayer_) return;
    if (QCoreBtn* button = secondLayer_->getCoreBtn("btnContinue")) {
        button->clickCallback = [this](QCoreBtn*, int32_t) { toNextLayer3(); };
    }
    // Goes into the scene and not under this layer, because the setVisible(false) below would hide
    // it too.
    if (engine::Scene* scene = runningScene()) scene->addChild(secondLayer_);
    scheduleOnce(
        [](float) { CtlAudioMgr::getInstance()->playBackgroundMusic(kLaunchMusic, AUDIO_BGM_PLAY, false); },
        kMusicDelay, "layer2_start_play_music");
    secondLayer_->iPlayAnim(
        "in", [this](float) { showLaunchInterstitialOnce(); }, "GameLunch");
    setVisible(false);
}

void AppLaunchLy::showLaunchInterstitialOnce() {
    // The flag is static, so a launch layer built later in the same process starts no new poll.
    if (_gameLunchShowed) return;
    // Polled on this layer: the poll ends with it.
    schedule(
        [this](float) {
            ad::AdUtilsInterstitial* interstitials = ad::AdUtils::shared()->interstitial;
            // Not ready yet: the poll stays and asks again 0.2 s later.
            if (!interstitials->isReady(kLaunchPage)) return;
            // The poll ends and the flag is set before show, so no further tick can ask for the
            // page again. The callback captures nothing and stays valid if this layer goes first.
            unschedule("GameLunch_isReady");
            _gameLunchShowed = true;
            interstitials->show(kLaunchPage, [] { ad::AdUtils::shared()->interstitial->preload(kLaunchPage); });
        },
        kReadyPoll, "GameLunch_isReady");
}

void AppLaunchLy::toNextLayer3() {
    // While the loading animation exists, a further press on the button does nothing.
    if (loadingAnim_) return;
    loadingAnim_ = QCoreSpine::createWithBinaryFile("s_appLoading.skel", "s_appLoading.atlas", 1.0f);
    if (loadingAnim_) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        loadingAnim_->setPosition(window.width / 2, window.height / 2);
        // At order 9 the animation lies above the map, which is added at 0, and hides the swap of
        // the layers.
        if (engine::Scene* scene = runningScene()) scene->addChild(loadingAnim_, kLoadingAnimZ);
        loadingAnim_->playSpineAnim("in", [this] { onLoadingAnimIn(); }, false, false, 0, true);
    } else {
        // Without the animation the change to the map happens at once instead of at the end of
        // "in".
        onLoadingAnimIn();
    }
    CtlAudioMgr::getInstance()->playBackgroundMusic("sound_game_musicOut.mp3", AUDIO_BGM_FADE_OUT_THEN_FADE_IN, true);
}

void AppLaunchLy::onLoadingAnimIn() {
    if (secondLayer_) {
        secondLayer_->removeFromParent();
        // The pointer is cleared because removal from the scene may destroy the layer.
        secondLayer_ = nullptr;
    }
    if (building::LyMap* map = building::BuildingMgr::getInstance()->enterMap(building::MAP_IDX_1)) {
        // The tag is the one AppLoading looks for, so the next screen change can find this map and
        // remove it.
        if (engine::Scene* scene = runningScene()) scene->addChild(map, 0, AppLoading::kLayerTag);
    }
    if (loadingAnim_) {
        loadingAnim_->playSpineAnim("out", [this] { onLoadingAnimOut(); }, false, false, 0, true);
    } else {
        onLoadingAnimOut();
    }
}

void AppLaunchLy::onLoadingAnimOut() {
    // The events go out after the map has been put into the scene, so listeners registered there
    // can receive them.
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchCustomEvent("EVENT_ENTER_GAME", nullptr);
    dispatcher->dispatchCustomEvent("EVENT_ENTER_MAP", nullptr);
    // Removal waits for a timer, so the animation is not taken away inside its own callback. The
    // layer goes last, as removing it may destroy the object this code runs in.
    scheduleOnce(
        [this](float) {
            if (loadingAnim_) loadingAnim_->removeFromParent();
            loadingAnim_ = nullptr;
            removeFromParent();
        },
        kRemoveDelay, "removeFromParent");
}
