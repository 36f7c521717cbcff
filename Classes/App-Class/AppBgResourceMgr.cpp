/*
 * Loads the resource groups of coming screens in the background and remembers which groups are in.
 * A map event, the level scene or a finished move leads to loadFunc, which collects the lists of
 * the missing groups and hands them to a new AppBgResourceLoader. The loader works through sheets,
 * pictures and sounds by counting completions, then calls back so that the manager marks the
 * groups in loaded_. The manager keeps no pointer to a loader: between load and its delayed
 * release, a loader lives by its own retain. Map events start nothing until init has registered
 * the listeners.
 */
#include "App-Class/AppBgResourceMgr.h"

#include <new>
#include <set>

#include "Building-Class/Common/Utils/BIPreloadLists.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "Match3-Class/Common/Utils/M3PreloadLists.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr const char* kTag = "AppBgResourceMgr";
constexpr float kReleaseDelay = 0.1f;

// Loaders between load and their release. A loader only holds itself; keeping it reachable here
// means a scheduler reset (which drops its release timer) leaves it parked, not lost.
std::set<AppBgResourceLoader*>& liveLoaders() {
    static auto* loaders = new std::set<AppBgResourceLoader*>();  // never destroyed: still a root at exit
    return *loaders;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& list) { to.insert(to.end(), list.begin(), list.end()); }

// The picture of a sheet: N + ".webp", except the candy sheet, which is shipped as a PNG.
std::string sheetPicture(const std::string& sheet) {
    const std::string picture = sheet + ".webp";
    return picture == "candy.webp" ? "candy.png" : picture;
}

// Cuts at the last dot, so "candy.png" and "candy.webp" both give "candy.plist", and the PNG
// exception needs no second case here. A name without a dot just gets the ending.
std::string frameListOf(const std::string& picture) {
    const size_t dot = picture.rfind('.');
    return (dot == std::string::npos ? picture : picture.substr(0, dot)) + ".plist";
}

}  // namespace

// --- AppBgResourceMgr ---------------------------------------------------------------------------

AppBgResourceMgr* AppBgResourceMgr::getInstance() {
    // Built on the first call and kept until the process ends, so the bare this in the listeners
    // and loader callbacks stays valid while the game runs.
    static AppBgResourceMgr instance;
    return &instance;
}

void AppBgResourceMgr::init() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* onEnter = engine::EventListenerCustom::create("EVENT_MAP_ONENTER", [this](engine::EventCustom*) { onMapOnEnter(); });
    auto* onAwait = engine::EventListenerCustom::create("EVENT_MAP_AWAIT", [this](engine::EventCustom*) { onMapAwait(); });
    dispatcher->addEventListenerWithFixedPriority(onEnter, 1);
    dispatcher->addEventListenerWithFixedPriority(onAwait, 1);
}

bool AppBgResourceMgr::isFuncLoaded(FUNC func) const {
    if (func == FUNC_NONE) return true;
    // A lookup with find adds no entry and keeps the query const; a group that was never marked
    // reads as not loaded.
    auto it = loaded_.find(func);
    return it != loaded_.end() && it->second;
}

void AppBgResourceMgr::getLoadResourcesForFunc(FUNC func, std::vector<std::string>& sheets,
                                              std::vector<std::string>& images, std::vector<std::string>& sounds) {
    // A value without a case leaves the lists untouched. A new group therefore needs its own case,
    // or loadFunc would start a loader with nothing to load and mark the group as loaded at once.
    switch (func) {
        case FUNC_M3_INIT:
            append(sheets, M3_INIT_PLISTS), append(images, M3_INIT_IMGS), append(sounds, M3_INIT_SOUNDS);
            break;
        case FUNC_BI_INIT:
            // The pictures the map shows first at its saved position come in front of the sheets.
            for (const std::string& stem : building::LyMapScrollView::getPreloadImgs()) sheets.push_back(stem);
            append(sheets, building::BI_INIT_PLISTS), append(images, building::BI_INIT_IMGS);
            append(sounds, building::BI_INIT_SOUNDS);
            break;
        case FUNC_M3_ALL:
            append(sheets, M3_ALL_PLISTS), append(images, M3_ALL_IMGS), append(sounds, M3_ALL_SOUNDS);
            break;
        case FUNC_BI_ALL:
            append(sheets, building::BI_ALL_PLISTS), append(images, building::BI_ALL_IMGS);
            append(sounds, building::BI_ALL_SOUNDS);
            break;
        case FUNC_BI_ITEMS:
            append(sheets, building::BI_ITEMS_PLISTS), append(images, building::BI_ITEMS_IMGS);
            append(sounds, building::BI_ITEMS_SOUNDS);
            break;
        case FUNC_M3_LVPOP:
            append(sheets, M3_LVPOP_PLISTS), append(images, M3_LVPOP_IMGS), append(sounds, M3_LVPOP_SOUNDS);
            break;
        case FUNC_M3_WIN:
            append(sheets, M3_WIN_PLISTS), append(images, M3_WIN_IMGS), append(sounds, M3_WIN_SOUNDS);
            break;
        case FUNC_M3_FAIL:
            append(sheets, M3_FAIL_PLISTS), append(images, M3_FAIL_IMGS), append(sounds, M3_FAIL_SOUNDS);
            break;
        case FUNC_NONE: break;
    }
}

bool AppBgResourceMgr::loadFunc(FUNC a, FUNC b, FUNC c, FUNC d) {
    const FUNC funcs[4] = {a, b, c, d};
    std::vector<FUNC> pending;
    std::vector<std::string> sheets, images, sounds;
    for (FUNC func : funcs) {
        // FUNC_NONE is skipped here because it counts as loaded, so loadFunc(FUNC_M3_ALL,
        // FUNC_NONE, FUNC_NONE, FUNC_NONE) leaves one pending group.
        if (isFuncLoaded(func)) continue;
        pending.push_back(func);
        getLoadResourcesForFunc(func, sheets, images, sounds);
    }
    if (pending.empty()) return false;
    engine::Log::format(engine::LogLevel::Info, kTag, "[BG-RES] 开始加载资源: %d,%d,%d,%d", a, b, c, d);
    AppBgResourceLoader* loader = AppBgResourceLoader::create();
    if (loader == nullptr) return false;
    // The callback copies pending because the local vector is gone by the time an asynchronous
    // load ends. With three empty lists the loader finishes inside this call, and the groups are
    // already marked when true is returned.
    loader->load(sheets, images, sounds, [this, pending, a, b, c, d] {
        for (FUNC func : pending) loaded_[func] = true;
        engine::Log::format(engine::LogLevel::Info, kTag, "[BG-RES] 资源加载完成: %d,%d,%d,%d", a, b, c, d);
    });
    return true;
}

// The order of the list is the priority. One call starts at most one group; later calls get
// further down the list as the earlier groups become loaded.
bool AppBgResourceMgr::loadFirst(std::initializer_list<FUNC> funcs) {
    for (FUNC func : funcs) {
        if (loadFunc(func, FUNC_NONE, FUNC_NONE, FUNC_NONE)) return true;
    }
    return false;
}

bool AppBgResourceMgr::onMapOnEnter() { return loadFirst({FUNC_M3_INIT, FUNC_BI_ALL, FUNC_M3_ALL}); }

bool AppBgResourceMgr::onGameOnEnter() { return loadFirst({FUNC_BI_INIT, FUNC_M3_ALL, FUNC_BI_ALL}); }

// With FUNC_BI_ALL and FUNC_M3_ALL loaded, the next idle event starts FUNC_M3_LVPOP; once all six
// are loaded it returns false and costs six lookups.
bool AppBgResourceMgr::onMapAwait() {
    return loadFirst({FUNC_BI_ALL, FUNC_M3_ALL, FUNC_M3_LVPOP, FUNC_M3_WIN, FUNC_M3_FAIL, FUNC_BI_ITEMS});
}

bool AppBgResourceMgr::onRoundOver(int32_t movesLeft, int32_t goalItemsLeft) {
    constexpr int32_t kNearTheEnd = 5;
    // Counts calls, not loads: it goes up once per call even if both values are low or both groups
    // are loaded already.
    if (movesLeft < kNearTheEnd || goalItemsLeft < kNearTheEnd) ++endResourceCalls_;
    // With 3 moves and 2 goal items left, the lose group goes first; the win group gets its turn
    // on a later call, when the lose group is loaded.
    if (movesLeft < kNearTheEnd && loadFunc(FUNC_M3_FAIL, FUNC_NONE, FUNC_NONE, FUNC_NONE)) return true;
    return goalItemsLeft < kNearTheEnd && loadFunc(FUNC_M3_WIN, FUNC_NONE, FUNC_NONE, FUNC_NONE);
}

// Does not stop running loaders; their callbacks still mark their groups afterwards.
void AppBgResourceMgr::reset() {
    loaded_.clear();
    endResourceCalls_ = 0;
}

// --- AppBgResourceLoader ------------------------------------------------------------------------

int32_t AppBgResourceLoader::_sCnt = 0;

AppBgResourceLoader* AppBgResourceLoader::create() {
    auto* loader = new (std::nothrow) AppBgResourceLoader();
    if (loader != nullptr) loader->autorelease();
    return loader;
}

// Copies the lists, since the caller's are locals that end before the loads do. The done counters
// start at zero and are not reset here, so a loader serves one load.
void AppBgResourceLoader::load(const std::vector<std::string>& sheets, const std::vector<std::string>& images,
                               const std::vector<std::string>& sounds, std::function<void()> onFinished) {
    // The asynchronous callbacks hold a bare this; without this reference the autoreleased loader
    // could be gone before they run.
    retain();  // released 0.1 s after the last stage
    liveLoaders().insert(this);
    sheets_ = sheets;
    images_ = images;
    sounds_ = sounds;
    onFinished_ = std::move(onFinished);
    loadNextResources();
}

// Picks the first stage whose counter is below its list size, so an empty stage is passed over (0
// < 0 is false). With 2 sheets, no pictures and 1 sound, it goes from the sheets straight to the
// sounds and then to finish.
void AppBgResourceLoader::loadNextResources() {
    if (sheetsDone_ < static_cast<int32_t>(sheets_.size())) return loadSheets();
    if (imagesDone_ < static_cast<int32_t>(images_.size())) return loadImages();
    if (soundsDone_ < static_cast<int32_t>(sounds_.size())) return loadSounds();
    finish();
}

void AppBgResourceLoader::loadSheets() {
    engine::Log::write(engine::LogLevel::Debug, kTag, "[BG-RES] AppBgResourceLoader::_vecPlists");
    const int32_t count = static_cast<int32_t>(sheets_.size());
    for (const std::string& sheet : sheets_) {
        const std::string picture = sheetPicture(sheet);
        if (!engine::FileUtils::getInstance().isFileExist(picture)) {
            // With 3 sheets of which 1 is missing, the counter stands at 1 after the loop and the
            // two callbacks bring it to 3. The check after the loop fires only when all are
            // missing, as no callback is left to advance the stage then.
            ++sheetsDone_;  // nothing to load; the stage may be complete once the loop is done
            continue;
        }
        engine::TextureCache::getInstance()->addImageAsync(picture, [this, picture, count](engine::Texture2D* texture) {
            if (texture != nullptr) {
                engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(frameListOf(picture), texture);
                engine::Log::format(engine::LogLevel::Debug, kTag, "[BG-RES] 后台成功加载plist: %s", picture.c_str());
            }
            // Counts a failed picture too, otherwise one bad file would hold up the stage for
            // good. Equality with the full count makes exactly one completion advance the loader.
            if (++sheetsDone_ == count) loadNextResources();
        });
    }
    // Completions of the asynchronous loads come on later frames, never inside the loop.
    if (sheetsDone_ == count) loadNextResources();
}

void AppBgResourceLoader::loadImages() {
    engine::Log::write(engine::LogLevel::Debug, kTag, "[BG-RES] AppBgResourceLoader::_vecImgs");
    const int32_t count = static_cast<int32_t>(images_.size());
    for (const std::string& image : images_) {
        // No file check here: the callback comes for each entry and counts it whatever texture it
        // brings.
        engine::TextureCache::getInstance()->addImageAsync(image, [this, image, count](engine::Texture2D*) {
            engine::Log::format(engine::LogLevel::Debug, kTag, "[BG-RES] 后台成功加载img: %s", image.c_str());
            if (++imagesDone_ == count) loadNextResources();
        });
    }
}

void AppBgResourceLoader::loadSounds() {
    engine::Log::write(engine::LogLevel::Debug, kTag, "[BG-RES] AppBgResourceLoader::_vecSounds");
    const int32_t count = static_cast<int32_t>(sounds_.size());
    for (const std::string& sound : sounds_) {
        // The success flag is ignored, so a sound that fails to preload still completes its entry.
        engine::AudioEngine::preload(sound, [this, sound, count](bool) {
            engine::Log::format(engine::LogLevel::Debug, kTag, "[BG-RES] 后台成功加载sound: %s", sound.c_str());
            if (++soundsDone_ == count) loadNextResources();
        });
    }
}

void AppBgResourceLoader::finish() {
    // Runs before the release timer is set, so the groups are marked while the loader still
    // exists. The test is needed because calling an empty std::function throws.
    if (onFinished_) onFinished_();
    engine::Log::write(engine::LogLevel::Debug, kTag, "[BG-RES] AppBgResourceLoader::release");
    ++_sCnt;
    // The counter makes the key differ per loader: the first one gets
    // "AppBgResourceLoader-release1".
    const std::string key = "AppBgResourceLoader-release" + std::to_string(_sCnt);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->schedule(
        [this, key, scheduler](float) {
            // The timer must go before release, which may destroy the loader that is its target.
            scheduler->unschedule(key, this);
            liveLoaders().erase(this);
            release();  // balances the retain of load
        },
        this, kReleaseDelay, false, key);
}
