// marlowen play as a black box: the mistakes a user can make, and a seed's signature.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PlayBot.h"
#include "ProgramRun.h"
#include "json/Json.h"

namespace {

namespace fs = std::filesystem;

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

struct UserMistake {
    const char* name;
    std::string arguments;
    const char* message;
};

TEST_F(PlayCommandTest, UserMistakesGiveAMessageAndExitCodeOne) {
    const std::string empty = (scratch_ / "empty").string();
    const std::string underAFile = (scratch_ / "plain-file" / "data").string();
    const UserMistake mistakes[] = {
        {"level not in the set", "play --level 99", "level 99 is not in level set 24 of"},
        {"set without files", "play --set 3", "holds no level files (levels3.png and levelsIndex3.png)"},
        {"empty asset folder", "play --assets " + empty, "holds no level files (levels24.png and levelsIndex24.png)"},
        {"missing asset folder", "play --assets " + empty + "/nothing", "does not exist"},
        {"unwritable data folder", "play --data " + underAFile, "is not writable"},
        {"unknown option", "play --moves 3", "were not expected: 3 --moves"},
        {"unknown policy", "play --policy greedy", "greedy not in {hint,random}"},
        {"level zero", "play --level 0", "--level"},
        {"level not a number", "play --level three", "--level"},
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
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(PlayCommandTest, AnUnknownSettingIsOnlyLogged) {
    const ProgramRun run = runProgram("play --frames 1 --setting http.conectTimeout=5 --data " + (scratch_ / "data").string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("http.conectTimeout given by --setting is not a known key"), std::string::npos) << run.err;
}

TEST_F(PlayCommandTest, HelpDocumentsTheBoardTextAndTheJsonSummary) {
    const ProgramRun run = runProgram("play --help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("'a'-'f' horizontal stripe"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"goalsLeft\": [[kind, count], ...]"), std::string::npos) << run.out;
}

TEST_F(PlayCommandTest, TheSameSeedPrintsTheSameJsonObject) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    const std::string command = "play --level 3 --seed 7 --json --data " + (scratch_ / "data").string();
    const ProgramRun first = runProgram(command);
    fs::remove_all(scratch_ / "data");
    const ProgramRun second = runProgram(command);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);

    std::string error;
    const json11::Json summary = json11::Json::parse(first.out, error);
    ASSERT_TRUE(error.empty()) << error << ": " << first.out;
    EXPECT_EQ(summary["level"].int_value(), 3);
    EXPECT_EQ(summary["seed"].int_value(), 7);
    EXPECT_TRUE(summary["result"].string_value() == "win" || summary["result"].string_value() == "lose") << first.out;
    EXPECT_LE(summary["movesUsed"].int_value(), summary["moveLimit"].int_value());
}

TEST_F(PlayCommandTest, NoSubcommandPlaysLevelOne) {
    const std::string data = " --data " + (scratch_ / "data").string();
    const ProgramRun plain = runProgram("--seed 3 --frames 240" + data);
    fs::remove_all(scratch_ / "data");
    const ProgramRun play = runProgram("play --level 1 --seed 3 --frames 240" + data);
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.out, play.out);
    EXPECT_NE(plain.out.find("level 1 of set 24 (seed 3)"), std::string::npos) << plain.out;
}

TEST_F(PlayCommandTest, ABadWindowFallsBackToTheDesignSizeWithALogLine) {
    const ProgramRun run = runProgram("--frames 1 --window 12by3 --data " + (scratch_ / "data").string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("is not WxH"), std::string::npos) << run.err;
}

}  // namespace
