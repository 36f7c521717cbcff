// One level played in-process by the bot, from the shipped sample set.
#include "PlaySession.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "App-Class/AppPlatform.h"
#include "BoardText.h"
#include "ProgramRun.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Controller/CtlUserActRec.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "platform/FakeJavaBackend.h"

namespace {

namespace fs = std::filesystem;
using marlowen::PlayOptions;
using marlowen::PlaySession;
using marlowen::PlaySummary;

constexpr int kSampleLevels = 27;

// "<level id> <end state>" of every row of the play-time table, in start order; empty when the
// file or the table is missing.
std::vector<std::string> storedAttempts(const fs::path& database) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT level_id, end_state FROM level_action ORDER BY start_time;", -1, &query,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(query) == SQLITE_ROW) {
                rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 0))) + " " +
                               std::to_string(sqlite3_column_int(query, 1)));
            }
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return rows;
}

class PlaySessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        data_ = fs::temp_directory_path() / ("marlowen-session-" + std::to_string(getpid()));
        fs::remove_all(data_);
    }
    void TearDown() override { fs::remove_all(data_); }

    PlayOptions optionsFor(int level, uint32_t seed = 1) const {
        PlayOptions options;
        options.level = level;
        options.seed = seed;
        options.assets = std::string(MARLOWEN_SOURCE_DIR) + "/assets";
        options.data = data_.string();
        return options;
    }

    fs::path data_;
};

TEST_F(PlaySessionTest, EverySampleLevelPlayedByTheHintBotEndsWithinItsMoves) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    for (int level = 1; level <= kSampleLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlaySummary summary = PlaySession(optionsFor(level)).run();
        EXPECT_TRUE(summary.result == "win" || summary.result == "lose") << summary.result << ": " << summary.fault;
        EXPECT_EQ(summary.fault, "");
        EXPECT_GT(summary.moveLimit, 0);
        EXPECT_LE(summary.movesUsed, summary.moveLimit);
        if (summary.result == "win") {
            EXPECT_GE(summary.stars, 1);
        }
    }
}

// Every sample level can be won: a seed under which the hint bot wins it. A change that makes a
// level unwinnable, or changes how the bot plays, shows up here.
TEST_F(PlaySessionTest, EverySampleLevelIsWonByTheHintBotWithItsSeed) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    const uint32_t winningSeed[kSampleLevels + 1] = {0, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int level = 1; level <= kSampleLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlaySummary summary = PlaySession(optionsFor(level, winningSeed[level])).run();
        EXPECT_EQ(summary.result, "win") << summary.fault;
        EXPECT_GE(summary.stars, 1);
    }
}

// Particles are not emitted headless, yet every system draws its random seed as on a device: a
// level plays the same game at the engine's particle count factor 1 as at the default 0.
TEST_F(PlaySessionTest, ALevelPlaysTheSameWithTheParticlesShown) {
    PlayOptions shown = optionsFor(1, 2);
    shown.particleCountFactor = 1;
    const PlaySummary withParticles = PlaySession(shown).run();
    fs::remove_all(data_);
    const PlaySummary without = PlaySession(optionsFor(1, 2)).run();
    EXPECT_EQ(marlowen::summaryJson(without), marlowen::summaryJson(withParticles));
    EXPECT_EQ(without.frames, withParticles.frames);
}

// A sample board starts full and still: the first fill must not cascade into a win before the
// player has moved. The bot's first swap is taken while every goal is still open.
TEST_F(PlaySessionTest, NoSampleLevelIsWonBeforeTheFirstMove) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    for (int level = 1; level <= kSampleLevels; ++level) {
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            bool swapped = false;
            marlowen::PlayObserver observer;
            observer.onSwap = [&](int, const marlowen::BoardSwap&) { swapped = true; };
            PlayOptions options = optionsFor(level, seed);
            options.maxFrames = 900;
            options.maxMoves = 1;  // the first swap answers the question
            PlaySummary summary = PlaySession(options).run(observer);
            EXPECT_TRUE(swapped) << summary.result << " after " << summary.frames << " frames";
            EXPECT_FALSE(summary.result == "win" && summary.movesUsed == 0);
        }
    }
}

// The first sample levels show their tutorial step once per data folder; the bot follows it.
TEST_F(PlaySessionTest, TheSampleTutorialsShowOnceAndTheBotFollowsThem) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    std::vector<std::pair<int, bool>> followed;
    std::vector<std::string> swaps;
    marlowen::PlayObserver observer;
    observer.onTutorialStep = [&](int step, bool guided) { followed.emplace_back(step, guided); };
    observer.onSwap = [&](int, const marlowen::BoardSwap& swap) { swaps.push_back(swapText(swap)); };
    const PlaySummary first = PlaySession(optionsFor(1)).run(observer);
    EXPECT_EQ(first.result, "win") << first.fault;
    EXPECT_EQ(first.tutorialSteps, (std::vector<int>{101}));
    EXPECT_EQ(followed, (std::vector<std::pair<int, bool>>{{101, true}}));
    ASSERT_FALSE(swaps.empty());
    EXPECT_EQ(swaps[0], "(3,8)->(4,8)") << "the guided swap opens the level";

    const PlaySummary again = PlaySession(optionsFor(1)).run();
    EXPECT_TRUE(again.tutorialSteps.empty()) << "the one-time flag is in the data folder";

    followed.clear();
    const PlaySummary second = PlaySession(optionsFor(2)).run(observer);
    EXPECT_EQ(second.result, "win") << second.fault;
    EXPECT_EQ(followed, (std::vector<std::pair<int, bool>>{{102, false}})) << "a screen step: its focus touched";
}

TEST_F(PlaySessionTest, ARunWithATutorialIsTheSameForTheSameSeed) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        fs::remove_all(data_);
        runs.push_back(marlowen::summaryJson(PlaySession(optionsFor(1, 3)).run()));
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0].find("\"tutorialSteps\": [101]"), std::string::npos) << runs[0];
}

TEST_F(PlaySessionTest, EachSettledMoveIsReportedOnceInOrder) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    std::vector<int> swaps, settled;
    marlowen::PlayObserver observer;
    observer.onSwap = [&](int move, const marlowen::BoardSwap&) { swaps.push_back(move); };
    observer.onMoveSettled = [&](int move, const marlowen::BoardSwap& swap, const PlaySummary&) {
        settled.push_back(move);
        EXPECT_EQ(std::abs(swap.from.x - swap.to.x) + std::abs(swap.from.y - swap.to.y), 1.0f) << swapText(swap);
        // Level 1 is a full board: ten rows of nine cells, none of them a hole or an unknown piece.
        const std::string board = marlowen::boardText();
        EXPECT_EQ(board.size(), 100u) << board;
        EXPECT_EQ(board.find_first_of(" ?"), std::string::npos) << board;
    };
    PlaySummary summary = PlaySession(optionsFor(1)).run(observer);
    ASSERT_FALSE(swaps.empty());
    EXPECT_EQ(swaps, settled);
    EXPECT_EQ(swaps.back(), static_cast<int>(swaps.size()));
    EXPECT_GE(static_cast<int>(swaps.size()), summary.movesUsed);
}

// Level 13 starts with two rainbows side by side: the bot opens with their swap, the kill-all
// clears the board, and the board settles and refills with every effect gone.
TEST_F(PlaySessionTest, TheRainbowPairLevelOpensWithTheKillAll) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    const int32_t effectsBefore = EfxCandyDie::_count;
    marlowen::PlayObserver observer;
    observer.onSwap = [&](int move, const marlowen::BoardSwap& swap) {
        if (move != 1) return;
        for (const engine::Vec2& cell : {swap.from, swap.to}) {
            GameCandy* piece = CtlGridMap::getInstance()->getCandy(cell);
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->getType(), CANDY_TYPE_RAINBOW) << swapText(swap);
        }
    };
    observer.onMoveSettled = [&](int move, const marlowen::BoardSwap&, const PlaySummary&) {
        if (move != 1) return;
        EXPECT_EQ(EfxCandyDie::_count, effectsBefore);
        EXPECT_TRUE(CtlGridMap::getInstance()->isGridMapStable());
        const std::string board = marlowen::boardText();
        EXPECT_EQ(board.find_first_of(". ?"), std::string::npos) << "refilled:\n" << board;
    };
    const PlaySummary summary = PlaySession(optionsFor(13)).run(observer);
    EXPECT_TRUE(summary.result == "win" || summary.result == "lose") << summary.fault;
    EXPECT_LE(summary.movesUsed, summary.moveLimit);
}

// Level 6's penguins draw from the engine's generator: a later session of the process must still
// play the seed's game as the first one did.
TEST_F(PlaySessionTest, ALevelWithPenguinsPlaysTheSameInALaterSessionOfTheProcess) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        fs::remove_all(data_);
        runs.push_back(marlowen::summaryJson(PlaySession(optionsFor(6, 3)).run()));
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// A later session of the process starts as a fresh process does: the launch load fills the
// layer pools again, so the level's frames build what a one-level run builds.
TEST_F(PlaySessionTest, EachSessionOfTheProcessRunsTheLaunchLoad) {
    engine::CapturingLog log;
    for (int run = 0; run < 2; ++run) {
        fs::remove_all(data_);
        PlaySession(optionsFor(10)).run();
        EXPECT_EQ(log.count("M3loadResources---START"), static_cast<size_t>(run + 1)) << "session " << run;
    }
}

// The honey (level 10) and puzzle (level 18) outlines load their pictures from the session's asset
// folder: a session on a folder without them (nor the empty picture that stands in for a missing
// one) leaves a later session on the full folder playing the level as a fresh process does.
TEST_F(PlaySessionTest, AnOutlineLevelPlaysAsInAFreshProcessAfterASessionWithoutItsPictures) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    const fs::path assets = fs::path(MARLOWEN_SOURCE_DIR) / "assets";
    const fs::path withoutPictures = data_.string() + "-assets";
    fs::remove_all(withoutPictures);
    fs::copy(assets, withoutPictures, fs::copy_options::recursive);
    for (const fs::directory_entry& entry : fs::directory_iterator(withoutPictures)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("img_tile_honey_", 0) == 0 || name.rfind("img_tile_puzzle", 0) == 0 || name == "bg_empty.png") {
            fs::remove(entry.path());
        }
    }
    for (const int level : {10, 18}) {
        fs::remove_all(data_);
        const ProgramRun fresh = runProgram("play --level " + std::to_string(level) + " --json --assets " + assets.string() +
                                            " --data " + data_.string());
        ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
        fs::remove_all(data_);
        PlayOptions stripped = optionsFor(level);
        stripped.assets = withoutPictures.string();
        PlaySession(stripped).run();
        fs::remove_all(data_);
        EXPECT_EQ(marlowen::summaryJson(PlaySession(optionsFor(level)).run()) + "\n", fresh.out) << "level " << level;
    }
    fs::remove_all(withoutPictures);
}

// The play-time table lives in the data folder: a later session with a fresh folder makes the
// table there and stores its attempt, as a one-level run does.
TEST_F(PlaySessionTest, EachSessionOfTheProcessStoresItsAttemptInItsDataFolder) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    for (int run = 0; run < 2; ++run) {
        fs::remove_all(data_);
        ASSERT_EQ(PlaySession(optionsFor(1)).run().result, "win");
        EXPECT_EQ(storedAttempts(data_ / "database.db"), std::vector<std::string>{"24_1 2"}) << "session " << run;
    }
}

// What a session left that others can see: the Java calls made while it played (from its first
// frame on), answered and missed; the log lines; the files of its data folder with their bytes;
// the summary. Two things differ from one fresh process to the next and are masked: the device's
// random id (drawn from a generator seeded with the clock and heap addresses) and the processor
// time the loading steps log.
struct SessionTrace {
    std::vector<std::string> javaCalls;
    std::vector<std::string> logLines;
    std::map<std::string, std::string> files;
    std::string summary;
};

std::string callText(const platform::JavaCall& call) {
    std::string text = call.method.describe();
    for (const platform::JavaValue& argument : call.arguments) text += " | " + argument.toString();
    return text;
}

std::string masked(std::string text, const std::string& deviceId) {
    for (size_t at = text.find(deviceId); !deviceId.empty() && at != std::string::npos; at = text.find(deviceId, at)) {
        text.replace(at, deviceId.size(), "<device id>");
    }
    static const std::regex processorTime(": [0-9]+ \xE6\xAF\xAB\xE7\xA7\x92");  // ": 504 ms" in the load log
    return std::regex_replace(text, processorTime, ": <ms>");
}

SessionTrace traceOfASession(const PlayOptions& options) {
    SessionTrace trace;
    std::string deviceId;
    fs::remove_all(options.data);
    engine::CapturingLog log;
    platform::FakeJavaBackend& java = platform::FakeJavaBackend::shared();
    marlowen::PlayObserver observer;
    observer.onFrame = [&java] { java.setRecording(true); };  // the session turns it off to play
    {
        PlaySession session(options);
        trace.summary = marlowen::summaryJson(session.run(observer));
        deviceId = KestrowFile::getInstance()->getRandomUUID();
        for (const platform::JavaCall& call : java.calls()) trace.javaCalls.push_back(masked(callText(call), deviceId));
        for (const platform::JavaCall& call : java.missedCalls()) {
            trace.javaCalls.push_back("missed " + masked(callText(call), deviceId));
        }
    }
    for (const engine::LogRecord& line : log.records()) trace.logLines.push_back(masked(line.tag + ": " + line.text, deviceId));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(options.data)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        trace.files[fs::relative(entry.path(), options.data).string()] =
            masked(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), deviceId);
    }
    return trace;
}

// A later session of the process does what a one-level run does, with nothing carried over from
// the sessions before it (one played another level, which ends at another time of the clock; one
// stopped while its board, with special candies, had just been laid): the same calls to the Java
// side, the same log, the same files written byte for byte, the same game.
TEST_F(PlaySessionTest, ALaterSessionOfTheProcessDoesWhatTheFirstDid) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    PlaySession::resetProcessState();
    const SessionTrace first = traceOfASession(optionsFor(3));
    fs::remove_all(data_);
    ASSERT_EQ(PlaySession(optionsFor(1)).run().result, "win");
    fs::remove_all(data_);
    PlayOptions stopped = optionsFor(7);
    stopped.maxFrames = 60;
    ASSERT_EQ(PlaySession(stopped).run().result, "unfinished");
    const SessionTrace later = traceOfASession(optionsFor(3));
    EXPECT_EQ(later.summary, first.summary);
    EXPECT_FALSE(first.javaCalls.empty());
    EXPECT_EQ(later.javaCalls, first.javaCalls);
    EXPECT_EQ(later.logLines, first.logLines);
    auto namesOf = [](const SessionTrace& trace) {
        std::vector<std::string> names;
        for (const auto& entry : trace.files) names.push_back(entry.first);
        return names;
    };
    ASSERT_EQ(namesOf(later), namesOf(first));
    for (const auto& [name, bytes] : first.files) EXPECT_TRUE(later.files.at(name) == bytes) << name << ": the bytes differ";
}

TEST_F(PlaySessionTest, TheRandomBotDrawsTheSameSwapsFromTheSameSeed) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    auto swapsOf = [this](uint32_t seed) {
        std::vector<std::string> swaps;
        marlowen::PlayObserver observer;
        observer.onSwap = [&](int, const marlowen::BoardSwap& swap) { swaps.push_back(swapText(swap)); };
        PlayOptions options = optionsFor(2, seed);
        options.policy = marlowen::PlayPolicy::Random;
        fs::remove_all(data_);
        const PlaySummary summary = PlaySession(options).run(observer);
        EXPECT_TRUE(summary.result == "win" || summary.result == "lose") << summary.fault;
        return swaps;
    };
    const std::vector<std::string> first = swapsOf(5);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, swapsOf(5));
}

TEST_F(PlaySessionTest, AWonLevelIsStoredAndUnlocksTheNextInTheDataFolder) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    PlaySummary summary = PlaySession(optionsFor(1)).run();
    ASSERT_EQ(summary.result, "win");

    engine::FileUtils::getInstance().setWritablePath(data_.string());
    PlayerData* player = PlayerData::getInstance();
    EXPECT_EQ(player->getMaxLevel(), 2);
    const PlayLvMes* record = player->getLevelMes(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->star, summary.stars);
    EXPECT_EQ(record->score, summary.score);
    PlayerData::destroyInstance();
    engine::UserDefault::getInstance().reset();
    engine::FileUtils::getInstance().reset();
}

TEST_F(PlaySessionTest, TheFrameBoundStopsARunWithoutAFault) {
    PlayOptions options = optionsFor(1);
    options.maxFrames = 90;  // past the loading transition, before the level can end
    PlaySummary summary = PlaySession(options).run();
    EXPECT_EQ(summary.result, "unfinished");
    EXPECT_EQ(summary.fault, "");
    EXPECT_EQ(summary.frames, 90u);
    EXPECT_DOUBLE_EQ(summary.gameSeconds, 1.5);
    EXPECT_EQ(summary.moveLimit, 20);  // level 1 of the sample set
}

TEST_F(PlaySessionTest, TheProgramsSettingsComeFromTheFilesAndTheOption) {
    struct Case {
        const char* name;
        const char* dataFile;  // marlowen.ini of the data folder, nullptr: none
        std::vector<std::string> given;
        const char* classPath;
        long connectMs;
        const char* scriptFolder;
    };
    const Case cases[] = {
        {"shipped defaults", nullptr, {}, "com/marlowen/game/AppUtils", 10000, ""},
        {"data folder file", "[platform]\nutilsClassPath = org/local/Utils\n[http]\nconnectTimeout = 2000\n", {},
         "org/local/Utils", 2000, ""},
        {"option over the file", "[platform]\nutilsClassPath = org/local/Utils\n",
         {"platform.utilsClassPath=org/given/Utils", "http.connectTimeout=1234", "replay.scriptFolder=/srv/scripts"},
         "org/given/Utils", 1234, "/srv/scripts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data_);
        fs::create_directories(data_);
        if (c.dataFile != nullptr) std::ofstream(data_ / "marlowen.ini") << c.dataFile;
        PlayOptions options = optionsFor(1);
        options.maxFrames = 2;
        options.settings = c.given;
        PlaySession session(options);
        session.run();

        EXPECT_EQ(engine::net::HttpClient::getInstance()->getSettings().connectTimeout.count(), c.connectMs);
        EXPECT_EQ(CtlUserActRec::getScriptFolder(), c.scriptFolder);
        // The bridge calls the configured class, and the program's log handler answers there.
        engine::CapturingLog log;
        AppPlatform::getInstance()->reportLog("probe line");
        EXPECT_TRUE(log.contains("probe line"));
        ASSERT_EQ(platform::FakeJavaBackend::shared().callsTo("Java_reportLog").size(), 1u);
        EXPECT_EQ(platform::FakeJavaBackend::shared().callsTo("Java_reportLog")[0].method.classPath, c.classPath);
    }
}

TEST_F(PlaySessionTest, ALevelOutsideTheSetIsAUserError) {
    try {
        PlaySession(optionsFor(99)).run();
        FAIL() << "level 99 played";
    } catch (const marlowen::PlayError& error) {
        EXPECT_NE(std::string(error.what()).find("level 99 is not in level set 24"), std::string::npos) << error.what();
    }
}

TEST(PlaySummaryTest, JsonCarriesEveryFieldOnOneLine) {
    PlaySummary summary;
    summary.level = 3;
    summary.set = 24;
    summary.seed = 4000000000u;
    summary.result = "win";
    summary.stars = 2;
    summary.score = 5120;
    summary.movesUsed = 14;
    summary.moveLimit = 25;
    summary.goalsLeft = {{0, 0}, {16, 0}};
    summary.frames = 3000;
    summary.gameSeconds = 50;
    summary.tutorialSteps = {101, 102};
    EXPECT_EQ(marlowen::summaryJson(summary),
              "{\"frames\": 3000, \"gameSeconds\": 50, \"goalsLeft\": [[0, 0], [16, 0]], \"level\": 3, \"moveLimit\": 25, "
              "\"movesUsed\": 14, \"result\": \"win\", \"score\": 5120, \"seed\": 4000000000, \"set\": 24, \"stars\": 2, "
              "\"tutorialSteps\": [101, 102]}");
}

TEST(BoardTextTest, OneCharacterPerKindAndColour) {
    struct Case {
        CANDY_TYPE kind;
        int color;
        char expected;
    };
    const Case cases[] = {
        {CANDY_TYPE_NORMAL, 1, '1'}, {CANDY_TYPE_NORMAL, 6, '6'}, {CANDY_TYPE_NORMAL, 0, '0'},
        {CANDY_TYPE_HOR, 1, 'a'},    {CANDY_TYPE_HOR, 6, 'f'},    {CANDY_TYPE_VER, 1, 'g'},
        {CANDY_TYPE_X, 3, 'o'},      {CANDY_TYPE_BOMB, 6, 'x'},   {CANDY_TYPE_BOMB, 0, '?'},
        {CANDY_TYPE_RAINBOW, 0, '*'}, {CANDY_TYPE_DOUGHNUT, 0, 'A'}, {static_cast<CANDY_TYPE>(30), 2, 'X'},
        {static_cast<CANDY_TYPE>(31), 0, '?'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(marlowen::pieceChar(c.kind, static_cast<CANDY_COLOR>(c.color)), c.expected)
            << "kind " << c.kind << " colour " << c.color;
    }
}

}  // namespace
