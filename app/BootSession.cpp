/*
 * Boots the whole app without a screen and plays one journey through it: launch, house map, level
 * popup, level, win dialog, map again and a task. runBootSession prepares the data folder,
 * startEngine sets up the files, the clock and the simulated Java side, and then a Journey drives
 * the game frame by frame. Its phases press buttons and wait, within a bound of frames, until the
 * game shows the effect. Events from the game raise counters that the phases compare. The Cleanup
 * object is made before all of this and destroyed last, so the shared singletons are put back
 * however the run ends.
 */
#include "BootSession.h"

#include <cstdlib>
#include <filesystem>

#include "App-Class/AppLaunchLy.h"
#include "App-Class/AppLoading.h"
#include "App-Class/AppPlatform.h"
#include "App-Class/GameApplication.h"
#include "Building-Class/Common/Utils/BILaunchResourceMgr.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "Building-Class/Task/BIIG_Task.h"
#include "Building-Class/Task/BILyTask.h"
#include "Common/Engine/BigFile.h"
#include "Common/Engine/EngineSwitches.h"
#include "DataFolder.h"
#include "LevelScene.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Trigger/TriggerManager.h"
#include "Match3-Class/UI/CtlTutorial.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/LyGameWin.h"
#include "Match3-Class/UI/LyPopupLevel.h"
#include "Match3-Class/UI/TutorialNode.h"
#include "PlayBot.h"
#include "ProgramSettings.h"
#include "ScriptedAds.h"
#include "WindowSize.h"
#include "engine/assets/DeploymentSettings.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/GLView.h"
#include "engine/scene/Scene.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "platform/EngineHelper.h"
#include "platform/FakeJavaApplication.h"
#include "platform/FakeJavaBackend.h"

namespace marlowen {

namespace fs = std::filesystem;

namespace {

// The step given to each frame. The summary divides the frame count by 60 to get seconds, so the
// two have to agree.
constexpr float kFrame = 1.0f / 60.0f;
// The virtual wall clock starts here in every run (2026-01-01 00:00 UTC), so that a seed always
// takes the same journey.
constexpr int64_t kStartMilliseconds = 1767225600000;
// A screen that has not shown what the driver waits for within this much game time is a fault.
constexpr int kPhaseFrames = 60 * 120;
// 72000 frames, twenty minutes of game time, against 7200 frames or two minutes for the other
// waits.
constexpr int kLevelFrames = 60 * 60 * 20;

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// Null while no scene runs or when the layer under this tag is of another type, so it also answers
// whether the house map is showing.
building::LyMap* mapScreen() {
    engine::Scene* scene = runningScene();
    return scene ? dynamic_cast<building::LyMap*>(scene->getChildByTag(AppLoading::kLayerTag)) : nullptr;
}

// A touch down and a release inside, as the button's control sends them.
template <class Button>
bool press(Button* button) {
    // False means there was no button. True only means that both events were sent; whether the
    // game reacted is for the caller to wait for.
    if (button == nullptr) return false;
    button->OnClickLayoutButton(nullptr, engine::Control::EventType::TOUCH_DOWN);
    button->OnClickLayoutButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    return true;
}

// Puts everything the boot touched back, and removes a temporary data folder.
struct Cleanup {
    // Stays empty when the caller named a data folder, which is then left in place.
    std::string temporaryData;
    // Read when the Cleanup is constructed, which therefore has to happen before the app starts
    // and can register a bus of its own.
    building::ModuleBus* previousBus = building::ModuleBusMgr::getInstance()->getModuleBus();
    ~Cleanup() {
        // Stored values are written out first, ahead of the reset further down and the removal of
        // the folder.
        engine::UserDefault::getInstance().flush();
        building::ModuleBusMgr::getInstance()->registerModuleBus(previousBus);
        engine::Director::getInstance()->reset();
        TriggerManager::getInstance()->reset();
        CtlTutorial::getInstance()->clearTutorialNode();
        CtlTutorial::getInstance()->clearConfig();
        TutorialNode::_preSelectPos = engine::Vec2(-1, 0);
        CtlGamePool::getInstance()->reset();
        BigFile::destroyInstance();
        EngineSwitches::reset();
        building::LaunchResourceMgr::destroyInstance();
        building::CtlMapDownload::destroyInstance();
        building::CtlMapParse::getInstance()->parseMap(building::MAP_IDX_NONE);
        building::PlayerData::destroyInstance();
        PlayerData::destroyInstance();
        ad::AdUtils::destroyInstance();
        KestrowSdk::getInstance()->reset();
        KestrowFile::destroyInstance();
        AppLaunchLy::_gameLunchShowed = false;
        engine::UserDefault::getInstance().reset();
        engine::FileUtils::getInstance().reset();
        engine::Clock::reset();
        platform::FakeJavaBackend::shared().reset();
        platform::FakeJavaApplication::shared().restart();
        resetProgramSettings();
        if (!temporaryData.empty()) {
            // Removal errors are dropped through the error code, since an exception must not leave
            // a destructor.
            std::error_code error;
            fs::remove_all(temporaryData, error);
        }
    }
};

class Journey {
public:
    // The listeners count events instead of setting flags. A phase notes the count before it acts
    // and waits for a higher one, so an earlier event cannot satisfy a later wait.
    Journey(uint32_t seed, std::function<void(const std::string&)> onPhase) : onPhase_(std::move(onPhase)), bot_(PlayPolicy::Hint, seed) {
        summary_.seed = seed;
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addCustomEventListener(building::EVENT_ENTER_MAP, [this](engine::EventCustom*) { ++mapEntries_; });
        dispatcher->addCustomEventListener(building::EVENT_BI_TASK_END, [this](engine::EventCustom*) { ++taskEnds_; });
    }

    BootSummary run() {
        summary_.laterRun = !KestrowFile::getInstance()->isFirstLaunchGame();
        // Each phase starts only if the one before it succeeded. The chain may also stop without a
        // fault, as after a lost level; the totals below are filled in either way.
        if (launch() && map() && levelPopup() && level() && win() && backOnMap()) task();
        summary_.frames = engine::Director::getInstance()->getTotalFrames();
        summary_.gameSeconds = static_cast<double>(summary_.frames) / 60.0;
        summary_.adsShown = ads_.shown();
        return summary_;
    }

private:
    void phase(const std::string& name) {
        summary_.phases.push_back(name);
        if (onPhase_) onPhase_(name);
    }
    // The scripted ads are updated after the engine's step, so they act on the state that this
    // frame has left.
    void frame() {
        engine::Director::getInstance()->mainLoop(kFrame);
        ads_.update();
        platform::FakeJavaBackend::shared().clearCalls();
    }
    // Frames until the condition holds; false (and the fault) when it does not within the bound.
    template <class Condition>
    bool waitFor(const char* what, Condition condition, int bound = kPhaseFrames) {
        // The condition is tested before each frame, so one that already holds costs no game time,
        // and it is tested once more after the last frame. It may run thousands of times, which
        // matters for conditions that press a button.
        for (int frames = 0; frames < bound; ++frames) {
            if (condition()) return true;
            frame();
        }
        if (condition()) return true;
        // The wait records the fault itself, so callers just return false.
        summary_.fault = std::string("the game never showed ") + what;
        return false;
    }

    bool launch() {
        phase("launch");
        AppLaunchLy* launchLayer = nullptr;
        if (!waitFor("the launch layer's continue button", [&] {
                engine::Scene* scene = runningScene();
                if (scene == nullptr) return false;
                // The launch layer can be there before its second layer, so the wait asks for both
                // before the button is fetched.
                for (engine::Node* child : scene->getChildren())
                    if (auto* layer = dynamic_cast<AppLaunchLy*>(child)) launchLayer = layer;
                return launchLayer != nullptr && launchLayer->getSecondLayer() != nullptr;
            }))
            return false;
        // Taken before the press, in case the map is entered while the press is still being
        // handled.
        const int entries = mapEntries_;
        press(launchLayer->getSecondLayer()->getCoreBtn("btnContinue"));
        return waitFor("the house map after the launch", [&] { return mapEntries_ > entries && mapScreen() != nullptr; });
    }

    // The task board the map opened or the task button opened; null when none is open.
    static engine::Node* taskBoard() {
        // The level popup hangs in the same holder under the same tag, as levelPopup shows, so the
        // name has to tell the two apart.
        building::LyMap* screen = mapScreen();
        engine::Node* popup = screen ? screen->getPopupHolder()->getChildByTag(building::LyMap::kTaskBoardTag) : nullptr;
        return popup != nullptr && popup->getName() == building::LyTask::kLayout ? popup : nullptr;
    }

    bool map() {
        phase("map");
        summary_.starsBefore = building::PlayerData::getInstance()->getStarNum();
        // The map may start a task's stage by itself; its controls are out until the stage ends.
        if (!stageEnded()) return false;
        // A later run's map may open the task board at once; the player closes it to play.
        if (engine::Node* board = taskBoard()) {
            phase("task board");
            board->removeFromParent();
        }
        // This only sends the press; levelPopup waits for what it opens.
        if (!press(mapScreen()->getButton("btnPlay"))) {
            summary_.fault = "the house map has no play button";
            return false;
        }
        return true;
    }

    bool levelPopup() {
        LyPopupLevel* popup = nullptr;
        if (!waitFor("the level popup", [&] {
                building::LyMap* screen = mapScreen();
                if (screen == nullptr) return false;
                // The cast gives null while another popup, such as the task board, holds the tag,
                // and the wait goes on.
                popup = dynamic_cast<LyPopupLevel*>(screen->getPopupHolder()->getChildByTag(building::LyMap::kTaskBoardTag));
                return popup != nullptr;
            }))
            return false;
        phase("level popup");
        summary_.level = M3GVar::_lvId;
        // Ends with the first frame in which the button exists and was sent a press. The second
        // wait, for a running level, tells whether the press had an effect.
        return waitFor("the level popup's play button taking a press", [&] {
            QCoreBtn* play = popup->getCoreBtn("btnPlay");
            return play != nullptr && press(play) && true;
        }) && waitFor("the level scene", [] { return M3GVar::_lyGame != nullptr && M3GVar::_lyGame->isRunning(); });
    }

    bool level() {
        phase("level");
        LevelEnd end = LevelEnd::Playing;
        const bool ended = waitFor("the end of the level", [&] {
            // The end is looked at before acting, so no move is made on a level that is already
            // decided.
            end = levelEnd();
            if (end == LevelEnd::Playing) act();
            return end != LevelEnd::Playing;
        }, kLevelFrames);
        // Running out of frames gives "unfinished", with the fault set by the wait.
        summary_.result = !ended ? "unfinished" : end == LevelEnd::Won ? "win" : "lose";
        return ended;
    }

    // The hint bot's move in this frame, when the board takes one.
    void act() {
        // While triggers are still in the list the bot stays still and looks again in the next
        // frame.
        if (!TriggerManager::getInstance()->getExecuteList().empty()) return;
        TutorialNode* tutorial = CtlTutorial::getInstance()->getCurrentTutorial();
        if (tutorial != nullptr) {
            // An open tutorial that is not waiting for a move, or is already closing, blocks the
            // bot completely.
            if (!tutorial->isAwaitingMove() || tutorial->isClosing()) return;
            // A step outside the board is answered with a touch on its focus, without asking
            // whether the board takes input.
            if (!tutorial->getStep().isBoardStep()) {
                PlayBot::touchFocus(*tutorial);
                return;
            }
        }
        if (!PlayBot::boardAcceptsInput()) return;
        BoardSwap swap;
        // During a tutorial the swap has to be the one it guides to; otherwise the bot chooses. If
        // neither yields a swap, the frame passes without a move.
        const bool chosen = tutorial != nullptr ? PlayBot::guidedSwap(*tutorial, swap) : bot_.chooseSwap(swap);
        if (chosen) PlayBot::drag(swap);
    }

    bool win() {
        // A lost level ends the journey here without a fault, since losing is a regular result.
        if (summary_.result != "win") return false;
        phase("win");
        LyGameWin* dialog = nullptr;
        for (engine::Node* child : M3GVar::_lyGame->getChildren())
            if (auto* win = dynamic_cast<LyGameWin*>(child); win != nullptr && win->isVisible()) dialog = win;
        if (dialog == nullptr) return false;
        const int entries = mapEntries_;
        // The counter is tested first, so the dialog is no longer touched once the map has been
        // entered. Otherwise the wait lasts until the button exists and is pressed, once.
        return waitFor("the win dialog's continue taking a press",
                       [&] { return mapEntries_ > entries || press(dialog->getCoreBtn("btnContinue")); }) &&
               waitFor("the house map after the level", [&] { return mapEntries_ > entries && mapScreen() != nullptr; });
    }

    bool backOnMap() {
        phase("map");
        summary_.starsAfterLevel = building::PlayerData::getInstance()->getStarNum();
        // Preset to the same number, so the summary is right when no task gets to run.
        summary_.starsAfterTask = summary_.starsAfterLevel;
        // The map opens the task board itself when a task waits; otherwise the task button does.
        if (taskBoard() == nullptr && !press(mapScreen()->getButton("btnTask"))) return false;
        if (!waitFor("the task board", [] { return taskBoard() != nullptr; })) return false;
        phase("task board");
        return true;
    }

    // Waits while a task's stage plays: until the runner ends it and the map's controls are back.
    bool stageEnded() {
        // No stage running is success at once, which lets map() call this unconditionally.
        if (!building::CtlTaskPlot::getInstance()->isTaskRunning()) return true;
        const int ends = taskEnds_;
        return waitFor("the end of the task's stage", [&] {
            building::LyMap* screen = mapScreen();
            // The end event alone is not enough: the map must be showing and its scheduled step
            // under this key must be over, or the next press would come too early.
            return taskEnds_ > ends && screen != nullptr && !screen->isScheduled(building::CtlTaskPlot::kMapInKey);
        });
    }

    // The first row the board shows: its confirm button takes the stars (their flight), then the
    // task's stage plays on the map until the runner ends it and spends them.
    bool task() {
        building::IG_Task* row = nullptr;
        if (!waitFor("a task row on the board", [&] {
                auto* board = dynamic_cast<building::LyTask*>(taskBoard());
                if (board == nullptr) return false;
                for (const auto& active : board->getActiveRows())
                    if (active->isVisible() && active->getCoreBtn("btnOk") != nullptr) row = active.get();
                return row != nullptr;
            }))
            return false;
        // Copied before the press, because the board may close on it and take its rows along.
        const std::string name = row->getTaskName();
        press(row->getCoreBtn("btnOk"));
        // Short of stars (or of the room's pack) the board closes instead, and the journey ends there.
        building::CtlTaskPlot* runner = building::CtlTaskPlot::getInstance();
        // Waits for either outcome, so a board that closes does not use up the whole bound and
        // count as a fault.
        if (!waitFor("the task's stage starting or the board closing",
                     [runner] { return runner->isTaskRunning() || taskBoard() == nullptr; }))
            return false;
        // No stage started: the journey still succeeds, with the task name left empty.
        if (!runner->isTaskRunning()) return true;
        summary_.task = name;
        phase("task");
        if (!stageEnded()) return false;
        // Read only after the stage has ended, because the stars are spent at that point.
        summary_.starsAfterTask = building::PlayerData::getInstance()->getStarNum();
        return true;
    }

    std::function<void(const std::string&)> onPhase_;
    PlayBot bot_;
    ScriptedAds ads_;
    // Filled in phase by phase, so a journey that breaks off still reports how far it came.
    BootSummary summary_;
    int mapEntries_ = 0;
    int taskEnds_ = 0;
};

void startEngine(const BootOptions& options) {
    // Has to come first, since the device facts and the package name below are read from the
    // settings.
    applyProgramSettings(options.assets, options.data, options.settings);
    engine::Clock::useVirtual(kStartMilliseconds);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Paths are made absolute, so they no longer depend on the working directory.
    files.setResourceRoot(fs::absolute(options.assets).string());
    files.setWritablePath(fs::absolute(options.data).string());
    files.addSearchPath("layouts");
    files.addSearchPath("skeletons");
    engine::UserDefault::getInstance().setDirectory(fs::absolute(options.data).string());

    // The phone's Java side: the application class with its preferences in the data folder, the
    // engine's helper and the native-utilities class whose log lines go to the engine log.
    const engine::DeploymentSettings& settings = engine::DeploymentSettings::getInstance();
    // The answers are installed before the app launches, so they are ready for its first calls.
    platform::FakeJavaBackend& java = platform::FakeJavaBackend::shared();
    const platform::DeviceFacts facts = platform::DeviceFacts::fromDeploymentSettings();
    platform::FakeJavaApplication::shared().install(java, facts);
    // An answer is keyed by class path, method name and JNI signature: "()I" takes nothing and
    // returns an int, "(II)V" takes two ints and returns nothing. A changed signature needs a
    // changed key.
    java.answer({platform::EngineHelper::kClassPath, "getPackageName", "()Ljava/lang/String;"},
                settings.getText("device", "packageName", ""));
    java.answer({platform::EngineHelper::kClassPath, "getAndroidApiLevel", "()I"},
                static_cast<int32_t>(settings.getInteger("device", "androidApiVersion", 0, 0, 1000)));
    java.answer({AppPlatform::getUtilsClassPath(), "Java_setRemainGroup", "(II)V"}, platform::JavaValue{});
    java.answer({AppPlatform::getUtilsClassPath(), "getDeviceMemory", "()I"}, facts.totalMemory);
    // Needs the argument of the call, hence a handler instead of a fixed answer. A call without
    // arguments writes nothing.
    java.handle({AppPlatform::getUtilsClassPath(), "Java_reportLog", "(Ljava/lang/String;)V"},
                [](const platform::JavaCall& call) {
                    if (!call.arguments.empty())
                        engine::Log::write(engine::LogLevel::Debug, "AppUtils", call.arguments[0].asText());
                    return platform::JavaValue{};
                });
}

}  // namespace

// The options are taken by value because an empty data folder is replaced by a temporary one
// below.
BootSummary runBootSession(BootOptions options, const std::function<void(const std::string&)>& onPhase) {
    std::error_code error;
    // Checked before the Cleanup exists, so a wrong folder throws without resetting any singleton.
    if (!fs::is_directory(options.assets, error)) throw BootError("the asset folder " + options.assets + " does not exist");
    // Declared ahead of the app and the journey, so it is destroyed after both, also when an
    // exception leaves the function.
    Cleanup cleanup;
    if (options.data.empty()) {
        std::string pattern = (fs::temp_directory_path(error) / "marlowen-boot-XXXXXX").string();
        // mkdtemp creates the folder and writes its name over the six X characters, so the pattern
        // has to be a writable string.
        if (mkdtemp(pattern.data()) == nullptr) throw BootError("no temporary data folder could be made");
        // Noted at once, so the folder is removed even if a later step throws.
        cleanup.temporaryData = pattern;
        options.data = pattern;
    }
    // The error is not looked at, because the test below judges the outcome, whether the folder
    // was just made or existed before.
    fs::create_directories(options.data, error);
    if (!fs::is_directory(options.data, error) || !isWritableFolder(options.data))
        throw BootError("the data folder " + options.data + " is not writable");

    startEngine(options);
    GameApplication app;
    app.initGLContextAttrs();
    // The engine's Java side makes the view with the screen's size before the launch.
    const engine::Size window = parseWindowSize(options.window);
    engine::GLView* view = engine::GLView::create(GameApplication::kViewName);
    view->setFrameSize(window.width, window.height);
    // The launch that follows finds the view and its size already in place.
    engine::Director::getInstance()->setOpenGLView(view);
    app.applicationDidFinishLaunching();
    // Every singleton that reseeds rand() exists now.
    std::srand(options.seed);

    // Created after the launch but before the first frame it drives, so its listeners hear the map
    // entries of the journey.
    Journey journey(options.seed, onPhase);
    BootSummary summary = journey.run();
    // Sent while the journey and the engine still exist; the summary is already complete by then.
    app.applicationDidEnterBackground();
    return summary;
}

std::string BootSummary::json() const {
    using json11::Json;
    // The JSON library takes int or double, so the unsigned seed and the frame count go in as
    // doubles, which are exact up to 2^53. The fault is not part of the object; the command prints
    // it to stderr.
    return Json(Json::object{{"seed", static_cast<double>(seed)},
                             {"phases", Json(phases)},
                             {"level", level},
                             {"result", result},
                             {"starsBefore", starsBefore},
                             {"starsAfterLevel", starsAfterLevel},
                             {"task", task},
                             {"starsAfterTask", starsAfterTask},
                             {"adsShown", adsShown},
                             {"frames", static_cast<double>(frames)},
                             {"gameSeconds", gameSeconds}})
        .dump();
}

}  // namespace marlowen
