// marlowen play as a black box: the mistakes a user can make, and a seed's signature.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PlayBot.h"
#include "ProgramRun.h"
#include "json/Json.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with a line of arguments and checks its exit code, output and error text. Most
// tests first put an obstacle in scratch_, such as a lock, a link or a damaged asset, and then
// expect exit code 1 and a message that names the cause. The folder name carries the process id,
// so test processes running side by side don't delete each other's files.
class PlayCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("marlowen-play-test-" + std::to_string(getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_ / "empty");
        std::ofstream(scratch_ / "plain-file") << "not a folder";
    }
    void TearDown() override { fs::remove_all(scratch_); }

    fs::path scratch_;
};

// One row of the table below. The arguments are a std::string because some rows append a scratch
// path; the message is a part of the error text, not the whole of it.
struct UserMistake {
    const char* name;
    std::string arguments;
    const char* message;
};

TEST_F(PlayCommandTest, UserMistakesGiveAMessageAndExitCodeOne) {
    const std::string empty = (scratch_ / "empty").string();
    // A path below a regular file can't be created by any user, root included, whom permission
    // bits alone would not stop.
    const std::string underAFile = (scratch_ / "plain-file" / "data").string();
    const UserMistake mistakes[] = {
        {"level not in the set", "play --level 99", "level 99 is not in level set 24 of"},
        {"set without files", "play --set 3", "holds no level files (levels3.png and levelsIndex3.png)"},
        {"empty asset folder", "play --assets " + empty, "holds no level files (levels24.png and levelsIndex24.png)"},
        {"missing asset folder", "play --assets " + empty + "/nothing", "does not exist"},
        {"unwritable data folder", "play --data " + underAFile, "is not writable"},
        {"unknown option", "play --moves 3", "were not expected: 3 --moves"},
        {"unknown policy", "play --policy greedy", "greedy not in {hint,random}"},
        {"level zero", "play --level 0", "--level: Value 0 not in range 1 to 2147483647"},
        {"level not a number", "play --level three", "--level"},
        {"window of zero", "play --window 0x0", "--window takes WxH with sides of 1 to 8192"},
        {"window not a size", "play --window abc", "--window takes WxH"},
        {"window negative", "play --window -5x-5", "--window takes WxH"},
        {"window too large", "play --window 8193x100", "--window takes WxH"},
        {"window with a tail", "play --window 100x100x", "--window takes WxH"},
        {"frames negative", "play --frames -5", "--frames"},
        {"pack last negative", "levels pack --json x --set 24 --out y --last -1", "--last: Value -1 not in range 1 to 1600"},
        {"show level zero", "levels show --set 24 --level 0", "--level: Value 0 not in range 1 to"},
        {"setting of the wrong type", "play --setting http.connectTimeout=abc",
         "the setting http.connectTimeout given by --setting must be an integer"},
        {"setting out of range", "play --setting http.stallTimeout=10", "http.stallTimeout given by --setting must be"},
        {"setting without a key", "play --setting connectTimeout", "--setting takes section.key=value"},
        {"setting on another command", "levels show --set 24 --level 1 --setting http.proxy",
         "--setting takes section.key=value"},
    };
    for (const UserMistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.name);
        const ProgramRun run = runProgram(mistake.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(mistake.message), std::string::npos) << run.err;
        // A refused command prints nothing on standard output, so a reader of the --json object
        // never gets half a result.
        EXPECT_EQ(run.out, "");
    }
}

// An unknown key differs from a known key with a bad value: the table above expects exit code 1
// for http.connectTimeout=abc, while the misspelt key here leaves the run going.
TEST_F(PlayCommandTest, AnUnknownSettingIsOnlyLogged) {
    const ProgramRun run = runProgram("play --frames 1 --setting http.conectTimeout=5 --data " + (scratch_ / "data").string());
    // The run stops at its frame bound with the level unfinished, and that still counts as
    // success.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("http.conectTimeout given by --setting is not a known key"), std::string::npos) << run.err;
}

TEST_F(PlayCommandTest, HelpDocumentsTheBoardTextAndTheJsonSummary) {
    const ProgramRun run = runProgram("play --help");
    EXPECT_EQ(run.exitCode, 0);
    // The letters stand for colours 1 to 6, as marlowen::pieceChar gives them: a horizontal stripe
    // of colour 1 is 'a', of colour 6 'f'.
    EXPECT_NE(run.out.find("'a'-'f' horizontal stripe"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"goalsLeft\": [[kind, count], ...]"), std::string::npos) << run.out;
}

TEST_F(PlayCommandTest, TheSameSeedPrintsTheSameJsonObject) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    const std::string command = "play --level 3 --seed 7 --json --data " + (scratch_ / "data").string();
    const ProgramRun first = runProgram(command);
    // The first run leaves its progress and one-time flags in the data folder; the second must
    // start without them to play the same game.
    fs::remove_all(scratch_ / "data");
    const ProgramRun second = runProgram(command);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The raw text is compared, so a change in field order or number format between the runs fails
    // too.
    EXPECT_EQ(first.out, second.out);

    std::string error;
    const json11::Json summary = json11::Json::parse(first.out, error);
    ASSERT_TRUE(error.empty()) << error << ": " << first.out;
    EXPECT_EQ(summary["level"].int_value(), 3);
    EXPECT_EQ(summary["seed"].int_value(), 7);
    EXPECT_TRUE(summary["result"].string_value() == "win" || summary["result"].string_value() == "lose") << first.out;
    EXPECT_LE(summary["movesUsed"].int_value(), summary["moveLimit"].int_value());
}

TEST_F(PlayCommandTest, APlantedWriteProbeLinkIsRefusedAndItsTargetKept) {
    const fs::path data = scratch_ / "data";
    fs::create_directories(data);
    std::ofstream(scratch_ / "victim") << "keep";
    // The link sits where the program puts its write probe and leads to a file outside the data
    // folder. A probe that followed it would write into that file, which is why the contents are
    // read back at the end.
    fs::create_symlink(scratch_ / "victim", data / ".marlowen-write-probe");
    const ProgramRun run = runProgram("play --frames 1 --data " + data.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("is not writable"), std::string::npos) << run.err;
    std::ifstream victim(scratch_ / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), std::istreambuf_iterator<char>()), "keep");
}

TEST_F(PlayCommandTest, ProgressThatCannotBeSavedEndsWithExitCodeOne) {
    // Either name blocks the save: the settings file itself, or the .tmp name beside it.
    for (const char* blocker : {"UserDefault.json", "UserDefault.json.tmp"}) {
        SCOPED_TRACE(blocker);
        const fs::path data = scratch_ / "data";
        // Without this the first round's folder would still be in the way, and the second round
        // would fail to save for the wrong reason.
        fs::remove_all(data);
        fs::create_directories(data / blocker);  // a folder where the settings file must go
        const ProgramRun run = runProgram("play --level 1 --data " + data.string());  // a win writes progress
        EXPECT_EQ(run.exitCode, 1);
        // The game was played, so standard output carries its report with this note, unlike the
        // refused commands above, which print nothing there.
        EXPECT_NE(run.out.find("progress not saved"), std::string::npos) << run.out;
        EXPECT_NE(run.err.find("the progress was not saved to"), std::string::npos) << run.err;
    }
}

TEST_F(PlayCommandTest, ASecondRunOnTheSameDataFolderIsRefused) {
    const fs::path data = scratch_ / "data";
    fs::create_directories(data);
    // The test plays the part of the first run by holding the lock file itself. An flock lock
    // belongs to the open file, so the program's own open of the same path conflicts with it.
    const int held = ::open((data / ".marlowen-lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    // LOCK_NB makes the test fail at once, rather than hang, if the lock is already taken.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    // The descriptor must stay open until this run has ended, since closing it drops the lock.
    const ProgramRun run = runProgram("play --frames 1 --data " + data.string());
    ::close(held);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("is in use by another run"), std::string::npos) << run.err;
    // Once the first run lets go, the folder is free again.
    EXPECT_EQ(runProgram("play --frames 1 --data " + data.string()).exitCode, 0);
}

// A copy of the shipped files to break one of.
fs::path copyOfTheAssets(const fs::path& scratch) {
    const fs::path assets = scratch / "assets";
    // The copy lies in the scratch folder, so the tests can damage it without touching the source
    // tree, and TearDown removes it. Without the recursive option the subfolders, layouts among
    // them, would be left out.
    fs::copy(fs::path(MARLOWEN_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    return assets;
}

TEST_F(PlayCommandTest, AHugeLevelFileIsRefusedAtOnce) {
    const fs::path assets = copyOfTheAssets(scratch_);
    // 100 shifted left by 30 is 107,374,182,400 bytes, or 100 GiB; the cast is needed because the
    // shift would overflow an int.
    fs::resize_file(assets / "levels24.png", std::uintmax_t(100) << 30);  // sparse: nothing is written
    const ProgramRun run = runProgram("play --frames 1 --assets " + assets.string() + " --data " + (scratch_ / "data").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("levels24.png is larger than"), std::string::npos) << run.err;
}

TEST_F(PlayCommandTest, ABrokenSceneLayoutIsNamedAsTheCause) {
    const fs::path assets = copyOfTheAssets(scratch_);
    // Only the layout is replaced, by 12 bytes of text. The level files stay whole, so the run
    // gets past loading them and stops at building the scene.
    std::ofstream(assets / "layouts" / "lyGame.ccbi", std::ios::trunc) << "not a layout";
    const ProgramRun run = runProgram("play --assets " + assets.string() + " --data " + (scratch_ / "data").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the level scene was never built (its layout failed to load"), std::string::npos) << run.err;
}

}  // namespace
