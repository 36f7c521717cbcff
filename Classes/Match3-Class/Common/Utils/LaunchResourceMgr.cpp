/*
 * Loads the start-up sheets, pictures, sounds, functions and layer pools, either in one blocking
 * pass or as a chain of stages. In the staged mode loadNextResources is the hub: it picks the
 * first list whose counter is below its size, and that stage's callbacks or timed steps raise the
 * counter and come back to it. The counters thus hold the whole position of the load and also feed
 * the percentage. The timed steps reach the loader through the singleton pointer and do nothing
 * once it is null.
 */
#include "Match3-Class/Common/Utils/LaunchResourceMgr.h"

#include <algorithm>

#include "Match3-Class/Common/Utils/M3PreloadLists.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kTag = "LaunchResourceMgr";

LaunchResourceMgr* instance_ = nullptr;

// Set when the program starts; every logged label restarts it.
int64_t logClockStart = engine::Clock::processorMicros();

// The path cut at its last "." with ".plist" appended (the whole path when it has no ".").
std::string frameListOf(const std::string& picturePath) {
    const size_t dot = picturePath.rfind('.');
    return (dot == std::string::npos ? picturePath : picturePath.substr(0, dot)) + ".plist";
}

// A missing file yields an empty text and a warning; the caller goes on with that text.
std::string readShaderText(const std::string& file) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string text = files.getStringFromFile(files.fullPathForFilename(file));
    if (text.empty()) engine::Log::format(engine::LogLevel::Warning, kTag, "shader file \"%s\" is missing or empty", file.c_str());
    return text;
}

// An empty vertexFile picks the engine's built-in vertex shader. Both texts stay in locals because
// the c_str pointers must remain valid throughout createWithByteArrays.
void buildProgram(const std::string& vertexFile, const std::string& fragmentFile, const std::string& key) {
    const std::string fragment = readShaderText(fragmentFile);
    const std::string vertex = vertexFile.empty() ? engine::shaders::positionTextureColorNoMvpVert : readShaderText(vertexFile);
    engine::GLProgram* program = engine::GLProgram::createWithByteArrays(vertex.c_str(), fragment.c_str());
    if (program == nullptr) return;
    engine::GLProgramCache::getInstance()->addGLProgram(program, key);
}

}  // namespace

LaunchResourceMgr* LaunchResourceMgr::getInstance() {
    if (instance_ == nullptr) instance_ = new LaunchResourceMgr();
    return instance_;
}

// The next getInstance starts with zero counters and started_ false, so either mode can run its
// whole load again.
void LaunchResourceMgr::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

// The lists are held by reference, so they must outlive the object. They must also be filled by
// now, because the total weight is taken from their sizes once, here.
LaunchResourceMgr::LaunchResourceMgr()
    : plists_(M3_INIT_PLISTS),
      images_(M3_INIT_IMGS),
      sounds_(M3_INIT_SOUNDS),
      functions_{[this] { createShaderGLProgram(); }, [] { CtlGamePool::getInstance()->initPool(); }},
      layouts_(CtlGamePool::getInstance()->getPreloadLayout()) {
    // A sheet or picture weighs 1, a sound or layer pool 0.25, a function 1.25. With 9 sheets, no
    // pictures, 16 sounds, 2 functions and, say, 10 layer pools the total is 9 + 4 + 2.5 + 2.5 =
    // 18. updatePercentage has to use the same factors, or the last item would not land on 100.
    totalWeight_ = static_cast<float>(plists_.size() + images_.size()) + 0.25f * static_cast<float>(sounds_.size()) +
                   1.25f * static_cast<float>(functions_.size()) + 0.25f * static_cast<float>(layouts_.size());
}

void LaunchResourceMgr::logLabel(const std::string& label) {
    const int64_t now = engine::Clock::processorMicros();
    // Clamped at 0 so that a negative difference cannot wrap round to a huge unsigned number. The
    // division truncates: 1999 microseconds are logged as 1.
    const unsigned long elapsedMs = static_cast<unsigned long>(std::max<int64_t>(now - logClockStart, 0) / 1000);
    engine::Log::format(engine::LogLevel::Info, kTag, "[加载时间::match3资源] %s 耗时: %lu 毫秒", label.c_str(), elapsedMs);
    logClockStart = engine::Clock::processorMicros();
}

// --- Blocking load ----------------------------------------------------------------------------

void LaunchResourceMgr::loadResources() {
    if (started_) return;
    // The stage counters are not touched in this mode, so a staged load called afterwards still
    // starts from the first stage.
    started_ = true;
    logLabel("M3loadResources---START");
    for (const std::string& stem : plists_) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(stem + ".plist");
    for (const std::string& image : images_) engine::TextureCache::getInstance()->addImage(image);
    for (const std::string& sound : sounds_) engine::AudioEngine::preload(sound);
    // initPool is one of these functions and has to come before the layer pools are filled below;
    // the staged load keeps the same order.
    for (const auto& function : functions_) function();
    for (const s_layout_preload& record : layouts_) CtlGamePool::getInstance()->initLayoutPoolByUpdate(record);
    logLabel("M3loadResources---END");
}

// --- Staged load ------------------------------------------------------------------------------

void LaunchResourceMgr::loadResourcesAsync(Completion onComplete, Progress onProgress) {
    // Both callbacks are stored before the first step, since loadNextResources can reach finish
    // within this very call, as it does when the counters are already full.
    onComplete_ = std::move(onComplete);
    onProgress_ = std::move(onProgress);
    started_ = true;
    loadNextResources();
}

void LaunchResourceMgr::loadNextResources() {
    // Each stage is entered while its counter is still 0; an empty list is passed over silently.
    if (plistsDone_ < static_cast<int32_t>(plists_.size())) {
        if (plistsDone_ == 0) loadSheets();
    } else if (imagesDone_ < static_cast<int32_t>(images_.size())) {
        if (imagesDone_ == 0) loadPictures();
    } else if (soundsDone_ < static_cast<int32_t>(sounds_.size())) {
        if (soundsDone_ == 0) loadSounds();
    } else if (functionsDone_ < static_cast<int32_t>(functions_.size())) {
        runNextFunction();
    } else if (layoutsDone_ < static_cast<int32_t>(layouts_.size())) {
        runNextLayoutPool();
    } else {
        finish();
    }
}

void LaunchResourceMgr::loadSheets() {
    logLabel("init");
    for (const std::string& stem : plists_) {
        std::string path = stem + ".webp";
        if (path == "candy.webp") path = "candy.png";  // the one sheet shipped as PNG
        engine::TextureCache::getInstance()->addImageAsync(path, [this, path](engine::Texture2D* texture) {
            // The frames are added before the count rises, so the next stage begins only after the
            // last sheet has been handled, in whatever order the sheets arrive.
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(frameListOf(path), texture);
            ++plistsDone_;
            updatePercentage();
            if (plistsDone_ == static_cast<int32_t>(plists_.size())) loadNextResources();
        });
    }
}

void LaunchResourceMgr::loadPictures() {
    // A label names the work just ended, so this line carries the time of the sheets. An empty
    // picture list never gets here, and the sheets' time then falls into the line logged by
    // loadSounds.
    logLabel("plist");
    for (const std::string& image : images_) {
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
        engine::AudioEngine::preload(sound, [this](bool) {  // a failed preload counts all the same
            ++soundsDone_;
            updatePercentage();
            if (soundsDone_ == static_cast<int32_t>(sounds_.size())) loadNextResources();
        });
    }
}

void LaunchResourceMgr::runNextFunction() {
    if (functionsDone_ == 0) logLabel("声音");
    functions_[functionsDone_]();
    // Counted after the run, because the counter is also the index of the function to call. The
    // step after the last function finds this list done and moves on to the layer pools.
    ++functionsDone_;
    updatePercentage();
    scheduleNextStep(kLoadFunKey);
}

void LaunchResourceMgr::runNextLayoutPool() {
    if (layoutsDone_ == 0) logLabel(engine::LayoutReader::FILE_EXTENSION);
    CtlGamePool::getInstance()->initLayoutPoolByUpdate(layouts_[layoutsDone_]);
    ++layoutsDone_;
    updatePercentage();
    scheduleNextStep(kLoadLayoutKey);
}

void LaunchResourceMgr::finish() {
    logLabel("fun");
    if (onComplete_) {
        // Called through a copy, so the callback may start another load, which replaces
        // onComplete_, or drop the singleton without destroying the function being run.
        const Completion callback = onComplete_;
        callback();
    }
}

void LaunchResourceMgr::scheduleNextStep(const char* key) {
    // Captures nothing and looks the singleton up when it fires, so a step left over after
    // destroyInstance has no effect.
    auto step = [](float) {
        if (instance_ != nullptr) instance_->loadNextResources();
    };
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* scene = director->getRunningScene()) {
        scene->scheduleOnce(step, kStepDelay, key);
        return;
    }
    // No scene runs yet: the step waits on the shared scheduler instead of being lost.
    director->getScheduler()->scheduleOnce(step, this, kStepDelay, false, key);
}

// Continuing the total of 18: after the 9 sheets it reports 50, after the 16 sounds 100 * 13 / 18,
// about 72.2.
void LaunchResourceMgr::updatePercentage() {
    if (!onProgress_) return;
    const float done = static_cast<float>(plistsDone_ + imagesDone_) + 0.25f * static_cast<float>(soundsDone_) +
                       1.25f * static_cast<float>(functionsDone_) + 0.25f * static_cast<float>(layoutsDone_);
    const float percent = totalWeight_ > 0 ? std::min(100.0f, 100.0f * done / totalWeight_) : 100.0f;
    onProgress_(percent);
}

// --- Shader programs --------------------------------------------------------------------------

void LaunchResourceMgr::createShaderGLProgram() {
    buildProgram("", "laser.fsh", "laser");
    buildProgram("shockwave.vert", "shockwave.frag", "shockwave");
}
