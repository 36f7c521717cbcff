/*
 * Runs one visit of the house map from folder checks to report. The asset folder is checked first,
 * then a guard object is made that undoes the process-wide changes on every way out. After that
 * come the data folder, the settings, the virtual clock, the file paths and the window, and only
 * then the scene and the map screen, which read them. The finished screen is copied into a plain
 * report of strings and numbers, so the report can be turned into text or JSON after the screen is
 * gone.
 */
#include "MapSession.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "App-Class/AppLoading.h"
#include "Building-Class/Common/BIGVar.h"
#include "App-Class/AppPlatform.h"
#include "App-Class/BIModuleBusImpl.h"
#include "DataFolder.h"
#include "Building-Class/Common/Utils/BILaunchResourceMgr.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BIBuildingMgr.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "ProgramSettings.h"
#include "WindowSize.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/base/Log.h"
#include "json/Json.h"
#include "platform/FakeJavaBackend.h"

namespace marlowen {

namespace fs = std::filesystem;

namespace {

// A fixed start for the virtual clock, so what the map derives from that clock does not depend on
// when the command is run.
constexpr int64_t kStartMilliseconds = 1767225600000;
// Looked for directly in the asset folder before any shared state is touched, so a wrong folder is
// reported by the name of the file it lacks.
const char* const kMapFiles[] = {"map1_itemCfgs.json", "map1_itemInfos.json", "map1_grid.json"};

// Gives an empty string when the layer or its label is missing, so a partly built screen can still
// be reported.
std::string labelOf(building::QCoreLayer* layer, const char* member) {
    engine::Label* label = layer == nullptr ? nullptr : layer->getLabel(member);
    return label == nullptr ? "" : label->getString();
}

// Puts everything the visit touched back, and removes a temporary data folder.
struct Cleanup {
    // Set only when the session made the folder itself. A data folder named by the caller leaves
    // this empty and is not removed.
    std::string temporaryData;
    // Read when the guard is constructed, so the guard must be made before the session registers
    // its own bus.
    building::ModuleBus* previousBus = building::ModuleBusMgr::getInstance()->getModuleBus();
    ~Cleanup() {
        building::ModuleBusMgr::getInstance()->registerModuleBus(previousBus);  // the stand-by bus stays held
        // The director, which runs the scene holding the map screen, is reset before the map and
        // player data objects are dropped.
        engine::Director::getInstance()->reset();
        building::CtlMapDownload::destroyInstance();
        building::CtlMapParse::getInstance()->parseMap(building::MAP_IDX_NONE);
        building::PlayerData::destroyInstance();
        PlayerData::destroyInstance();
        engine::UserDefault::getInstance().reset();
        engine::FileUtils::getInstance().reset();
        engine::Clock::reset();
        platform::FakeJavaBackend::shared().reset();
        resetProgramSettings();
        building::GVar::_lyMapDebugOpen = false;
        // Done last, after the user defaults and file paths that pointed into the folder are
        // reset. The error code keeps a failed removal from throwing out of a destructor.
        if (!temporaryData.empty()) {
            std::error_code error;
            fs::remove_all(temporaryData, error);
        }
    }
};

// Must be called while the screen still exists, which means before the guard in runMapSession is
// destroyed.
MapReport reportOf(building::LyMap* screen, int frames) {
    MapReport report;
    report.frames = frames;
    // Taken from the layer pointer and not from the developer switch, so it tells whether the
    // layer was built and not whether it was asked for.
    report.developerLayer = building::GVar::_lyMapDebug != nullptr;
    report.level = labelOf(screen->getButton("btnPlay"), "levelLb");
    report.stars = labelOf(screen->getTopStar(), "starNum");
    // These two popups are children of the popup holder, while the tip popup hangs on the screen
    // itself and needs its own look-up below.
    for (int tag : {building::LyMap::kTaskBoardTag, building::LyMap::kPickerTag})
        if (screen->getPopupHolder()->getChildByTag(tag) != nullptr) report.popups.push_back(tag);
    if (screen->getChildByTag(building::LyMap::kTipPopupTag) != nullptr)
        report.popups.push_back(building::LyMap::kTipPopupTag);
    if (building::LyMapScrollView* view = screen->getLyScrollview())
        for (building::MapItem* item : view->getVisibleItems()) report.visibleItems.push_back(item->getItemName());
    // Sorting makes reports comparable whatever order the view returns; items with the same name
    // stay as separate entries.
    std::sort(report.visibleItems.begin(), report.visibleItems.end());
    // The room names come from the parsed map, so a room is listed whatever its download state.
    for (const auto& [room, tasks] : building::CtlMapParse::getInstance()->getMapRoomTask())
        report.rooms[room] = building::CtlMapDownload::getInstance()->getRoomDownloadState(room);
    return report;
}

}  // namespace

// The options are taken by value because an empty data path is replaced here by the temporary
// folder's path.
MapReport runMapSession(MapOptions options) {
    std::error_code error;
    if (!fs::is_directory(options.assets, error)) throw MapError("the asset folder " + options.assets + " does not exist");
    for (const char* name : kMapFiles)
        if (!fs::is_regular_file(fs::path(options.assets) / name, error))
            throw MapError("the asset folder " + options.assets + " holds no house map (" + name + " is missing)");
    // Made after the asset checks, which change nothing, and before everything that does. It is
    // destroyed on return and on a throw; on return the report has been built by then.
    Cleanup cleanup;
    if (options.data.empty()) {
        std::string pattern = (fs::temp_directory_path(error) / "marlowen-map-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer, and pattern holds the real folder path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw MapError("no temporary data folder could be made");
        // Recorded at once, so the folder is also removed when a later step throws.
        cleanup.temporaryData = pattern;
        options.data = pattern;
    }
    fs::create_directories(options.data, error);
    if (!fs::is_directory(options.data, error) || !isWritableFolder(options.data))
        throw MapError("the data folder " + options.data + " is not writable");

    applyProgramSettings(options.assets, options.data, options.settings);
    // Written after the settings are applied, so the visit's own choice holds, and before enterMap
    // builds the screen.
    building::GVar::_lyMapDebugOpen = options.developer;
    engine::Clock::useVirtual(kStartMilliseconds);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(fs::absolute(options.assets).string());
    files.setWritablePath(fs::absolute(options.data).string());
    files.addSearchPath("layouts");
    files.addSearchPath("skeletons");
    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = parseWindowSize(options.window);
    director->setWindowSize(window);
    // The design size stays 680 by 1200 for every window; a window of another shape changes only
    // the policy that fits the design into it.
    director->setDesignResolutionSize(680, 1200, resolutionPolicyFor(window));
    // The phone's native-utilities class: its log lines go to the engine log.
    platform::FakeJavaBackend::shared().handle(
        {AppPlatform::getUtilsClassPath(), "Java_reportLog", "(Ljava/lang/String;)V"}, [](const platform::JavaCall& call) {
            if (!call.arguments.empty()) engine::Log::write(engine::LogLevel::Debug, "AppUtils", call.arguments[0].asText());
            return platform::JavaValue{};
        });
    static BIModuleBusImpl bus;  // the app's bus, registered for the life of the process
    building::ModuleBusMgr::getInstance()->registerModuleBus(&bus);

    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    building::LaunchResourceMgr::getInstance()->loadResources();
    building::LyMap* screen = building::BuildingMgr::getInstance()->enterMap(building::MAP_IDX_1);
    if (screen == nullptr) throw MapError("the map screen could not be built");
    scene->addChild(screen, 0, AppLoading::kLayerTag);
    // One frame runs with the screen on the scene before the enter event is sent.
    director->stepFrames(1);
    director->getEventDispatcher()->dispatchCustomEvent(building::EVENT_ENTER_MAP);
    director->stepFrames(std::max(options.frames, 1));
    // The count includes the frame before the event: 60 asked for are reported as 61, and 0 as 2,
    // since at least one frame runs after the event.
    return reportOf(screen, std::max(options.frames, 1) + 1);
}

std::string MapReport::json() const {
    json11::Json::object rooms_;
    for (const auto& [room, state] : rooms) rooms_[room] = state;
    return json11::Json(json11::Json::object{{"level", level},
                                             {"stars", stars},
                                             {"popups", popups},
                                             {"visibleItems", visibleItems},
                                             {"rooms", rooms_},
                                             {"developerLayer", developerLayer},
                                             {"frames", frames}})
        .dump();
}

// An empty list keeps its heading with nothing after it. A room is written as name=state, and the
// developer line appears only when the layer is shown.
std::string MapReport::text() const {
    std::string out = "level " + level + ", stars " + stars + "\npopups:";
    for (int tag : popups) out += " " + std::to_string(tag);
    out += "\nvisible items:";
    for (const std::string& name : visibleItems) out += " " + name;
    out += "\nrooms:";
    for (const auto& [room, state] : rooms) out += " " + room + "=" + std::to_string(state);
    if (developerLayer) out += "\ndeveloper layer shown";
    return out + "\n";
}

}  // namespace marlowen
