// One level played headless: folders and level checked, engine started on the virtual clock,
// the level scene opened, then one frame of 1/60 s after another with the bot acting whenever
// the board takes input, until the level ends.
#include "PlaySession.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "App-Class/AppBgResourceMgr.h"
#include "App-Class/CtlSdkEvent.h"
#include "App-Class/AppPlatform.h"
#include "DataFolder.h"
#include "App-Class/GameApplication.h"
#include "Common/Engine/BigFile.h"
#include "Common/Engine/EngineSwitches.h"
#include "LevelScene.h"
#include "ProgramSettings.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/LaunchResourceMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Particle/QuorParticleSystem.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/CtlTileObjHoney.h"
#include "Match3-Class/Controller/CtlTileObjPuzzle.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Level/LevelFiles.h"
#include "Match3-Class/Trigger/TriggerManager.h"
#include "Match3-Class/UI/CtlTutorial.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/TutorialNode.h"
#include "WindowSize.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/DeploymentSettings.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/RandomEngine.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowAdStatistics.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"
#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"
#include "kestrow_sdk/KestRowClass/Statistics/ServerSendController.h"
#include "kestrow_sdk/KestRowClass/Statistics/UserBehaviorData.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "platform/FakeJavaApplication.h"
#include "platform/EngineHelper.h"
#include "platform/FakeJavaBackend.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
// The virtual wall clock starts here in every run (2026-01-01 00:00 UTC), so that a seed always
// plays the same game.
constexpr int64_t kStartMilliseconds = 1767225600000;
// A move with its cascades settles well within this; the bound only stops a run that hangs.
constexpr int kSecondsPerMove = 30;
constexpr int kOpeningAndEndSeconds = 120;
// Drags the board did not take, on boards that were ready for one, before the run gives up.
constexpr int kMaxRefusedDrags = 3;
// A board that has not taken input for this long is still cascading, not waiting for the bot.
constexpr uint64_t kStallFrames = 60 * 30;

bool hasFile(const fs::path& dir, const std::string& name) {
    std::error_code error;
    return fs::is_regular_file(dir / name, error);
}

// What the runner can see of a level that did not end.
std::string stallCause(uint64_t frames, uint64_t lastSettledFrame) {
    if (M3GVar::_lyGame == nullptr || M3GVar::_IG_TileMap == nullptr) {
        return "the level scene was never built (its layout failed to load; see the log)";
    }
    if (lastSettledFrame == 0) return "the board never settled to take a move";
    if (frames - lastSettledFrame >= kStallFrames) {
        return "the board had not settled for " + std::to_string(frames - lastSettledFrame) + " frames";
    }
    return "the bot found no swap the board would take";
}

}  // namespace

PlaySession::PlaySession(PlayOptions options) : options_(std::move(options)) {}

PlaySession::~PlaySession() {
    resetProcessState();
    if (lockFd_ >= 0) ::close(lockFd_);
    if (!temporaryData_.empty()) {
        std::error_code error;
        fs::remove_all(temporaryData_, error);
    }
}

void PlaySession::resetProcessState() {
    // The statistics and the analytics read their counters and the day's state from the data
    // folder when they are made, once per process: a fresh session makes them again. The daily
    // counter takes its listeners off the director's dispatcher, so it goes before the director.
    zelAnalytics::ZelGoogleAnalytics::destroyInstance();
    gtuser2::GTUser::destroyInstance();
    UserBehaviorData::destroyInstance();
    KestrowRetained::destroyInstance();
    KestrowAdStatistics::destroyInstance();
    ServerSendController::destroyInstance();
    engine::Director::getInstance()->reset();
    // The honey and puzzle outlines load their pictures when they are first made, once per
    // process: a fresh session makes them again. They go after the director has ended the scene.
    CtlTileObjHoney::getInstance()->release();
    CtlTileObjPuzzle::getInstance()->release();
    // The triggers and tutorials are read once per process; the session is the process.
    TriggerManager::getInstance()->reset();
    CtlTutorial::getInstance()->clearTutorialNode();
    CtlTutorial::getInstance()->clearConfig();
    TutorialNode::_preSelectPos = engine::Vec2(-1, 0);
    BigFile::destroyInstance();
    EngineSwitches::reset();
    // The pools keep their nodes for the next level of the process; the session is the process.
    CtlGamePool::getInstance()->reset();
    // The launch load fills those pools once per process: a fresh session loads again.
    LaunchResourceMgr::destroyInstance();
    // The background preloads count as done once per process, as the caches they fill.
    AppBgResourceMgr::getInstance()->reset();
    engine::UserDefault::getInstance().reset();
    PlayerData::destroyInstance();
    engine::FileUtils::getInstance().reset();
    engine::Clock::reset();
    // Pieces that draw from the engine's generator (the penguins) must play a seed's game as a
    // fresh process does, whatever sessions ran before in this one.
    engine::RandomEngine::shared().seed(std::mt19937::default_seed);
    platform::FakeJavaBackend::shared().reset();
    engine::AnimationManager::setRecordingPlays(true);
    engine::AudioEngine::setRecordingCalls(true);
    platform::FakeJavaApplication::shared().restart();
    KestrowFile::destroyInstance();
    // The stopwatches (the play time since the level's end, among others) hold times of the
    // session's clock, which starts again in the next session.
    KestrowTool::resetStopwatches();
    // The level's analytics figures: a session that stops before the level's end leaves the
    // special candies it started with for the next level's report.
    building::CtlSdkEvent::getInstance()->reset();
    // The play-time recorder makes its table in the data folder when it is created: once per
    // process, so once per session.
    LevelActionStatistics::destroyInstance();
    resetProgramSettings();
}

void PlaySession::prepareFolders() {
    std::error_code error;
    const fs::path assets(options_.assets);
    if (!fs::is_directory(assets, error)) throw PlayError("the asset folder " + options_.assets + " does not exist");
    const bool setFiles = hasFile(assets, levelDataFileName(options_.set)) && hasFile(assets, levelIndexFileName(options_.set));
    const bool fallbackFiles = hasFile(assets, LEVEL_DATA_FILE_DEFAULT) && hasFile(assets, LEVEL_INDEX_FILE_DEFAULT);
    if (!setFiles && !fallbackFiles) {
        throw PlayError("the asset folder " + options_.assets + " holds no level files (" +
                        levelDataFileName(options_.set) + " and " + levelIndexFileName(options_.set) + ")");
    }

    if (options_.data.empty()) {
        std::string pattern = (fs::temp_directory_path(error) / "marlowen-play-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw PlayError("no temporary data folder could be made");
        temporaryData_ = pattern;
        options_.data = pattern;
    }
    fs::create_directories(options_.data, error);
    if (!fs::is_directory(options_.data, error) || !isWritableFolder(options_.data)) {
        throw PlayError("the data folder " + options_.data + " is not writable");
    }
    lockDataFolder();
}

// Two runs on one data folder would each write the player data over the other's: the second
// one is refused while the first holds the folder's lock (an advisory lock the system drops
// when the process ends, however it ends).
void PlaySession::lockDataFolder() {
    const std::string lockFile = (fs::path(options_.data) / kLockFileName).string();
    lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lockFd_ < 0) throw PlayError("the data folder " + options_.data + " cannot be locked: " + std::strerror(errno));
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd_);
        lockFd_ = -1;
        throw PlayError("the data folder " + options_.data + " is in use by another run");
    }
}

void PlaySession::startEngine() {
    applyProgramSettings(options_.assets, options_.data, options_.settings);
    engine::Clock::useVirtual(kStartMilliseconds);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(fs::absolute(options_.assets).string());
    files.setWritablePath(fs::absolute(options_.data).string());
    // The phone's application class; its preferences live in the data folder.
    platform::FakeJavaApplication::shared().install(platform::FakeJavaBackend::shared(),
                                                    platform::DeviceFacts::fromDeploymentSettings());
    // The service singletons seed rand() when they are made: made here, before the seed, their
    // first use during the level cannot reseed the game.
    KestrowTool::getInstance();
    KestrowFile::getInstance();
    KestrowNet::getInstance();
    RaveVeriNet::getInstance();
    std::srand(options_.seed);
    engine::ParticleSystem::setTotalParticleCountFactor(options_.particleCountFactor);
    // Particle files are parsed once per name for the process: a run may read other assets.
    QuorParticleSystem::s_mapJson.clear();
    // The shipped folder keeps layouts and skeletons in folders of their own.
    files.addSearchPath("layouts");
    files.addSearchPath("skeletons");

    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = parseWindowSize(options_.window);
    director->setWindowSize(window);
    director->setDesignResolutionSize(kDesignSize.width, kDesignSize.height, resolutionPolicyFor(window));
    director->setAnimationInterval(kFrame);
    // The effects' shader programs, which the launch scene makes once.
    LaunchResourceMgr::getInstance()->createShaderGLProgram();

    // The phone's native-utilities class: its log lines go to the engine log.
    platform::FakeJavaBackend::shared().handle(
        {AppPlatform::getUtilsClassPath(), "Java_reportLog", "(Ljava/lang/String;)V"}, [](const platform::JavaCall& call) {
            if (!call.arguments.empty()) engine::Log::write(engine::LogLevel::Debug, "AppUtils", call.arguments[0].asText());
            return platform::JavaValue{};
        });
    answerDeviceFacts();

    GameApplication::prepareEngine();
    GameApplication::readEffectTimings();
}

// The engine's Java helper as the device would answer it: the package name (the resource pack's
// key) and the API level come from the deployment settings.
void PlaySession::answerDeviceFacts() {
    const engine::DeploymentSettings& settings = engine::DeploymentSettings::getInstance();
    platform::FakeJavaBackend& java = platform::FakeJavaBackend::shared();
    java.answer({platform::EngineHelper::kClassPath, "getPackageName", "()Ljava/lang/String;"},
                settings.getText("device", "packageName", ""));
    java.answer({platform::EngineHelper::kClassPath, "getAndroidApiLevel", "()I"},
                static_cast<int32_t>(settings.getInteger("device", "androidApiVersion", 0, 0, 1000)));
}

void PlaySession::loadLevel() {
    M3GVar::_levelType = options_.set;
    M3GVar::_lvId = options_.level;
    M3GVar::_useZipFloor = true;
    if (options_.level < 1 || !CtlLevelData::getInstance()->initLvMesById(options_.level)) {
        throw PlayError("level " + std::to_string(options_.level) + " is not in level set " +
                        std::to_string(options_.set) + " of " + options_.assets);
    }
}

int PlaySession::frameBound() const {
    if (options_.maxFrames > 0) return options_.maxFrames;
    const int moves = CtlLevelData::getInstance()->getMoveLimit();
    return 60 * (kOpeningAndEndSeconds + kSecondsPerMove * std::max(moves, 1));
}

PlaySummary PlaySession::summarise(const std::string& result) const {
    PlaySummary summary;
    summary.level = options_.level;
    summary.set = options_.set;
    summary.seed = options_.seed;
    summary.result = result;
    summary.score = CtlGameScore::getInstance()->getScore();
    summary.stars = winDialogStars();
    const CtlMoveLimit* moves = CtlMoveLimit::getInstance();
    summary.movesUsed = moves->getUseMoveLimit();
    summary.moveLimit = moveLimit_;
    const std::vector<s_win_condition>& goals = *CtlLevelData::getInstance()->getWinCondition();
    const std::vector<int32_t>& remaining = CtlWinCondition::getInstance()->getConditionNumArray();
    for (size_t i = 0; i < goals.size(); ++i) {
        const int left = i < remaining.size() ? std::max(remaining[i], 0) : goals[i].count;
        summary.goalsLeft.emplace_back(static_cast<int>(goals[i].kind), left);
    }
    summary.frames = engine::Director::getInstance()->getTotalFrames();
    summary.gameSeconds = static_cast<double>(summary.frames) / 60.0;  // frames of 1/60 s, unscaled
    summary.tutorialSteps = tutorialSteps_;
    return summary;
}

PlaySummary PlaySession::run(const PlayObserver& observer) {
    prepareFolders();
    startEngine();
    loadLevel();

    engine::Director* director = engine::Director::getInstance();
    // As the launch scene does on entering: the triggers that show the tutorials.
    TriggerManager::getInstance()->initConfigs();
    openLevelScene();

    PlayBot bot(options_.policy, options_.seed);
    const int bound = frameBound();
    int move = 0;
    int refused = 0;
    bool moveInFlight = false;
    bool movesKnown = false;
    uint64_t lastSettledFrame = 0;  // the last frame the board took input (0: never)
    BoardSwap lastSwap;
    std::string result = "unfinished";
    std::string fault;
    // Nothing reads the Java side's record of calls, the record of timeline plays or that of
    // sounds while the level plays; they would only cost a copy per call, loop and sound.
    platform::FakeJavaBackend& java = platform::FakeJavaBackend::shared();
    java.clearCalls();
    const bool javaWasRecording = java.isRecording();
    const bool playsWereRecorded = engine::AnimationManager::isRecordingPlays();
    java.setRecording(false);
    engine::AnimationManager::setRecordingPlays(false);
    const bool soundsWereRecorded = engine::AudioEngine::isRecordingCalls();
    engine::AudioEngine::setRecordingCalls(false);
    while (director->getTotalFrames() < static_cast<uint64_t>(bound)) {
        director->mainLoop(kFrame);
        // The game was quit (its exit dialog ends the director).
        if (director->hasEnded()) break;
        if (observer.onFrame) observer.onFrame();
        // The board entering the scene gives the level its moves.
        if (!movesKnown && M3GVar::_IG_TileMap != nullptr && M3GVar::_IG_TileMap->isRunning()) {
            moveLimit_ = CtlMoveLimit::getInstance()->getMoveLimit();
            movesKnown = true;
        }
        const LevelEnd end = levelEnd();
        if (end != LevelEnd::Playing) {
            result = end == LevelEnd::Won ? "win" : "lose";
            break;
        }
        // A trigger that has fired shows its step at the manager's next update: a player sees it
        // come before moving.
        if (!TriggerManager::getInstance()->getExecuteList().empty()) continue;
        TutorialNode* tutorial = CtlTutorial::getInstance()->getCurrentTutorial();
        if (tutorial != nullptr) {
            // A step waits for its activation, and for the bot after it has closed.
            if (!tutorial->isAwaitingMove() || tutorial->isClosing()) continue;
            if (!tutorial->getStep().isBoardStep()) {
                PlayBot::touchFocus(*tutorial);
                tutorialSteps_.push_back(tutorial->getStep().id);
                if (observer.onTutorialStep) observer.onTutorialStep(tutorial->getStep().id, false);
                continue;
            }
        }
        const bool takesInput = PlayBot::boardAcceptsInput();
        if (observer.holdBot && observer.holdBot(takesInput)) continue;
        if (!takesInput) continue;
        lastSettledFrame = director->getTotalFrames();
        if (moveInFlight) {
            moveInFlight = false;
            if (observer.onMoveSettled) observer.onMoveSettled(move, lastSwap, summarise(result));
        }
        BoardSwap swap;
        if (tutorial != nullptr) {
            if (!PlayBot::guidedSwap(*tutorial, swap)) continue;  // a step guiding no swap holds the board
        } else if (!bot.chooseSwap(swap)) {
            continue;  // the board's own check reshuffles or ends the level
        }
        const int reservedBefore = CtlMoveLimit::getInstance()->getUnreservedMoves();
        PlayBot::drag(swap);
        if (CtlMoveLimit::getInstance()->getUnreservedMoves() == reservedBefore) {
            if (++refused >= kMaxRefusedDrags) {
                fault = "the board did not take the swap " + swapText(swap);
                break;
            }
            continue;
        }
        refused = 0;
        lastSwap = swap;
        moveInFlight = true;
        ++move;
        if (tutorial != nullptr) {
            tutorialSteps_.push_back(tutorial->getStep().id);
            if (observer.onTutorialStep) observer.onTutorialStep(tutorial->getStep().id, true);
        }
        if (observer.onSwap) observer.onSwap(move, swap);
        if (options_.maxMoves > 0 && move >= options_.maxMoves) break;
    }
    java.setRecording(javaWasRecording);
    engine::AnimationManager::setRecordingPlays(playsWereRecorded);
    engine::AudioEngine::setRecordingCalls(soundsWereRecorded);
    if (moveInFlight && observer.onMoveSettled) observer.onMoveSettled(move, lastSwap, summarise(result));
    const bool bounded = options_.maxFrames > 0 || (options_.maxMoves > 0 && move >= options_.maxMoves);
    if (result == "unfinished" && fault.empty() && !bounded && !director->hasEnded()) {
        fault = "the level did not end within " + std::to_string(bound) + " frames: " +
                stallCause(director->getTotalFrames(), lastSettledFrame);
    }
    PlaySummary summary = summarise(result);
    summary.fault = fault;
    // Progress that did not reach the disk is lost: that ends the run as a fault, not a success.
    if (!engine::UserDefault::getInstance().flush()) {
        summary.saved = false;
        const std::string unsaved = "the progress was not saved to " + engine::UserDefault::getInstance().getFilePath();
        summary.fault = summary.fault.empty() ? unsaved : summary.fault + "; " + unsaved;
    }
    return summary;
}

std::string summaryJson(const PlaySummary& summary) {
    using json11::Json;
    Json::array goals;
    for (const auto& [kind, count] : summary.goalsLeft) goals.push_back(Json::array{kind, count});
    const Json object = Json::object{
        {"level", summary.level},
        {"set", summary.set},
        {"seed", static_cast<double>(summary.seed)},
        {"result", summary.result},
        {"stars", summary.stars},
        {"score", summary.score},
        {"movesUsed", summary.movesUsed},
        {"moveLimit", summary.moveLimit},
        {"goalsLeft", goals},
        {"frames", static_cast<double>(summary.frames)},
        {"gameSeconds", summary.gameSeconds},
        {"tutorialSteps", Json(summary.tutorialSteps)},
    };
    return object.dump();
}

std::string summaryText(const PlaySummary& summary) {
    std::string goals;
    for (const auto& [kind, count] : summary.goalsLeft) {
        goals += (goals.empty() ? "" : ", ") + std::to_string(kind) + ":" + std::to_string(count);
    }
    char text[512];
    std::snprintf(text, sizeof text,
                  "level %d of set %d (seed %u): %s, %d star%s, score %d, %d of %d moves used, goals left [%s], "
                  "%llu frames (%.2f s of game time)%s",
                  summary.level, summary.set, summary.seed, summary.result.c_str(), summary.stars,
                  summary.stars == 1 ? "" : "s", summary.score, summary.movesUsed, summary.moveLimit, goals.c_str(),
                  static_cast<unsigned long long>(summary.frames), summary.gameSeconds,
                  summary.saved ? "" : ", progress not saved");
    return text;
}

}  // namespace marlowen
