/*
 * Loads the house side's start-up assets, either in one blocking pass or in stages driven by
 * callbacks. In the staged load, loadNextResources picks the first stage whose done counter is
 * below its list size. The callbacks raise that counter, and the item that completes a stage calls
 * loadNextResources again. Start-up functions instead run one per call and schedule the following
 * step themselves. The map item list stays empty until the last of them has run. The same counters
 * feed the percentage.
 */
#include "Building-Class/Common/Utils/BILaunchResourceMgr.h"

#include <algorithm>

#include "Building-Class/Common/Utils/BIPreloadLists.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "Building-Class/Map/BIMapGrids.h"
#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

namespace building {
namespace {

constexpr const char* kTag = "BILaunchResourceMgr";

LaunchResourceMgr* instance_ = nullptr;

// Set when the program starts; every logged label restarts it.
int64_t logClockStart = engine::Clock::processorMicros();

// Swaps the last extension for .plist, so "a/b.webp" gives "a/b.plist"; a path without a dot just
// gets .plist appended.
std::string frameListOf(const std::string& picturePath) {
    const size_t dot = picturePath.rfind('.');
    return (dot == std::string::npos ? picturePath : picturePath.substr(0, dot)) + ".plist";
}

bool exists(const std::string& path) { return engine::FileUtils::getInstance().isFileExist(path); }

}  // namespace

LaunchResourceMgr* LaunchResourceMgr::getInstance() {
    // Built on first use because the constructor copies the INIT lists, which are filled during
    // program start; a call from another static initializer could copy them while still empty.
    if (instance_ == nullptr) instance_ = new LaunchResourceMgr();
    return instance_;
}

void LaunchResourceMgr::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

LaunchResourceMgr::LaunchResourceMgr()
    : plists_(BI_INIT_PLISTS),
      images_(BI_INIT_IMGS),
      functions_{[] { CtlMapParse::getInstance()->parseMap(MAP_IDX_1); },
                 [] { CtlTaskParse::getInstance()->parseTask(MAP_IDX_1); },
                 [] { MapGrids::getInstance()->parseGrids(MAP_IDX_1); }} {
    // A sheet or picture weighs 1, a sound 0.25, a function 1.25 and the whole map item stage 80.
    // With 10 sheets, 6 pictures, no sounds and 3 functions the total is 16 + 3.75 + 80 = 99.75. A
    // new stage needs its weight both here and in updatePercentage.
    totalWeight_ = static_cast<float>(plists_.size() + images_.size()) + 0.25f * static_cast<float>(sounds_.size()) +
                   1.25f * static_cast<float>(functions_.size()) + kMapItemWeight;
}

void LaunchResourceMgr::logLabel(const std::string& label) {
    const int64_t now = engine::Clock::processorMicros();
    // Time since the previous label, so in the staged load a label closes the stage before it:
    // "plist" is logged when the pictures start and gives the time of the sheets. Part
    // milliseconds are dropped, 2500 microseconds being logged as 2.
    const unsigned long elapsedMs = static_cast<unsigned long>(std::max<int64_t>(now - logClockStart, 0) / 1000);
    engine::Log::format(engine::LogLevel::Info, kTag, "[加载时间::Building资源] %s 耗时: %lu 毫秒", label.c_str(), elapsedMs);
    logClockStart = engine::Clock::processorMicros();
}

void LaunchResourceMgr::logMissing(const std::string& path) {
    engine::Log::format(engine::LogLevel::Warning, kTag, "[building] CtlMapDownload::没找到%s", path.c_str());
}

// --- Blocking load ----------------------------------------------------------------------------

void LaunchResourceMgr::loadResources() {
    // The staged load sets the same flag, so a blocking call made after it has begun returns at
    // once, even while its stages are still running.
    if (started_) return;
    started_ = true;
    logLabel("BIloadResources---START");
    for (const std::string& stem : plists_) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(stem + ".plist");
    for (const std::string& image : images_) engine::TextureCache::getInstance()->addImage(image);
    for (const std::string& sound : sounds_) engine::AudioEngine::preload(sound);
    for (const auto& function : functions_) function();
    // Asked for after the start-up functions, the same order as in the staged load.
    for (const std::string& stem : LyMapScrollView::getPreloadImgs()) {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(stem + ".webp");
        const std::string plist = stem + ".plist";
        // A stem without a frame list is a single picture, for which loading the texture is
        // enough.
        if (!engine::FileUtils::getInstance().fullPathForFilename(plist).empty())
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture);
    }
    logLabel("BIloadResources---END");
}

// --- Staged load ------------------------------------------------------------------------------

void LaunchResourceMgr::loadResourcesAsync(Completion onComplete, Progress onProgress) {
    // Both callbacks are stored before the first step because that step can already reach the end.
    // The counters are not reset: after a completed staged load a further call goes straight to
    // finish and runs the new completion before returning.
    onComplete_ = std::move(onComplete);
    onProgress_ = std::move(onProgress);
    started_ = true;
    loadNextResources();
}

void LaunchResourceMgr::loadNextResources() {
    // The zero test starts a stage's whole batch only while none of it is counted. An empty list
    // fails its size test (0 < 0) and the stage is passed over, as happens with the sounds.
    if (plistsDone_ < static_cast<int32_t>(plists_.size())) {
        if (plistsDone_ == 0) loadSheets();
    } else if (imagesDone_ < static_cast<int32_t>(images_.size())) {
        if (imagesDone_ == 0) loadPictures();
    } else if (soundsDone_ < static_cast<int32_t>(sounds_.size())) {
        if (soundsDone_ == 0) loadSounds();
    } else if (functionsDone_ < static_cast<int32_t>(functions_.size())) {
        // No zero test here: each call runs just one function, so the stage needs as many calls as
        // it has functions.
        runNextFunction();
    } else if (mapItemsDone_ < static_cast<int32_t>(mapItems_.size())) {
        if (mapItemsDone_ == 0) loadMapItems();
    } else {
        finish();
    }
}

void LaunchResourceMgr::countSheet() {
    ++plistsDone_;
    updatePercentage();
    // Equality holds for just one item, the last, so the next stage is entered once however the
    // callbacks are ordered.
    if (plistsDone_ == static_cast<int32_t>(plists_.size())) loadNextResources();
}

void LaunchResourceMgr::countMapItem() {
    ++mapItemsDone_;
    updatePercentage();
    if (mapItemsDone_ == static_cast<int32_t>(mapItems_.size())) loadNextResources();
}

void LaunchResourceMgr::loadSheets() {
    logLabel("init");
    // If the last sheet to be counted is a missing one, countSheet enters the next stage from
    // inside this loop; walking a local copy keeps the loop independent of the members.
    const std::vector<std::string> stems = plists_;
    for (const std::string& stem : stems) {
        const std::string path = stem + ".webp";
        if (!exists(path)) {
            logMissing(path);
            // Without this count the counter could not reach the list size and the load would stop
            // at this stage.
            countSheet();
            continue;
        }
        engine::TextureCache::getInstance()->addImageAsync(path, [this, path](engine::Texture2D* texture) {
            // The frame list is added only once its texture has arrived, and is bound to that
            // texture.
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(frameListOf(path), texture);
            countSheet();
        });
    }
}

void LaunchResourceMgr::loadPictures() {
    logLabel("plist");
    for (const std::string& image : images_) {
        // The texture is not looked at: a picture counts as soon as its callback runs, whatever
        // the result.
        engine::TextureCache::getInstance()->addImageAsync(image, [this](engine::Texture2D*) {
            ++imagesDone_;
            updatePercentage();
            if (imagesDone_ == static_cast<int32_t>(images_.size())) loadNextResources();
        });
    }
}

void LaunchResourceMgr::loadSounds() {
    logLabel("img图片");
    for (const std::string& sound : sounds_) {
        engine::AudioEngine::preload(sound, [this](bool) {
            ++soundsDone_;
            updatePercentage();
            if (soundsDone_ == static_cast<int32_t>(sounds_.size())) loadNextResources();
        });
    }
}

void LaunchResourceMgr::runNextFunction() {
    if (functionsDone_ == 0) logLabel("声音");
    functions_[functionsDone_]();
    ++functionsDone_;
    updatePercentage();
    if (functionsDone_ == static_cast<int32_t>(functions_.size())) {
        // The map item list is filled once, after the last function, and before the scheduled step
        // compares its size with the counter.
        ModuleBusMgr::getInstance()->getModuleBus()->reportLog("LyMapScrollView::getPreloadImgs()");
        for (const std::string& stem : LyMapScrollView::getPreloadImgs()) mapItems_.push_back(stem);
    }
    // The step looks the singleton up again instead of capturing this, so it does nothing if
    // destroyInstance ran during the delay.
    auto step = [](float) {
        if (instance_ != nullptr) instance_->loadNextResources();
    };
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* scene = director->getRunningScene()) {
        scene->scheduleOnce(step, kStepDelay, kLoadFunKey);
    } else {
        // No scene runs yet: the step waits on the shared scheduler instead of being lost.
        director->getScheduler()->scheduleOnce(step, this, kStepDelay, false, kLoadFunKey);
    }
}

void LaunchResourceMgr::loadMapItems() {
    logLabel("fun");
    const std::vector<std::string> stems = mapItems_;
    for (const std::string& stem : stems) {
        const std::string path = stem + ".webp";
        if (!exists(path)) {
            logMissing(path);
            countMapItem();
            continue;
        }
        engine::TextureCache::getInstance()->addImageAsync(path, [this, path](engine::Texture2D* texture) {
            const std::string plist = frameListOf(path);
            // As in the blocking load, a picture without a frame list is still counted.
            if (!engine::FileUtils::getInstance().fullPathForFilename(plist).empty())
                engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture);
            countMapItem();
        });
    }
}

void LaunchResourceMgr::finish() {
    logLabel("地图MapItem图片");
    if (onComplete_) {
        // The local copy keeps the callable alive while it runs, even if it starts another load or
        // destroys this object.
        const Completion callback = onComplete_;
        callback();
    }
}

void LaunchResourceMgr::updatePercentage() {
    if (!onProgress_) return;
    float done = static_cast<float>(plistsDone_ + imagesDone_) + 0.25f * static_cast<float>(soundsDone_) +
                 1.25f * static_cast<float>(functionsDone_);
    // The guard also avoids dividing by zero while the list is empty. With a total of 99.75 and
    // four map items, each adds 20 to the sum, about 20 percentage points.
    if (mapItemsDone_ > 0)
        done += kMapItemWeight * static_cast<float>(mapItemsDone_) / static_cast<float>(mapItems_.size());
    onProgress_(std::min(100.0f, 100.0f * done / totalWeight_));
}

}  // namespace building
