// marlowen without a subcommand as a black box: the whole app boots headless and the driver's
// journey runs through it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ProgramRun.h"
#include "json/Json.h"

namespace {

namespace fs = std::filesystem;

// Boots the program on data folders below a scratch folder and checks what it reports of its
// journey. One test parses the JSON summary and compares whole runs by seed; the others read the
// plain text output. What a run leaves in its data folder decides how the next run on it begins,
// so each test chooses deliberately between a new folder and a kept one.
class BootCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("marlowen-boot-test-" + std::to_string(getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }
    // Its checks do not stop the test. Output that cannot be parsed gives a null value, whose
    // fields read as empty or 0, so the caller's own expectations then fail without a crash.
    json11::Json journey(const std::string& arguments, ProgramRun* run = nullptr) {
        const ProgramRun result = runProgram("--json " + arguments);
        if (run) *run = result;
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::string error;
        const json11::Json summary = json11::Json::parse(result.out, error);
        EXPECT_TRUE(error.empty()) << result.out;
        return summary;
    }

    fs::path scratch_;
};

TEST_F(BootCommandTest, AFreshFolderTakesTheWholeJourneyTheSameWayEveryTime) {
    const std::string first = (scratch_ / "a").string();
    const std::string second = (scratch_ / "b").string();
    const json11::Json summary = journey("--seed 7 --data " + first);
    std::vector<std::string> phases;
    for (const auto& phase : summary["phases"].array_items()) phases.push_back(phase.string_value());
    EXPECT_EQ(phases, (std::vector<std::string>{"launch", "map", "level popup", "level", "win", "map", "task board",
                                                "task"}))
        << summary.dump();
    EXPECT_EQ(summary["seed"].int_value(), 7);
    EXPECT_EQ(summary["result"].string_value(), "win");
    EXPECT_EQ(summary["starsBefore"].int_value(), 0);
    // The star is followed through the run: 0 at the start, 1 after the won level, and 0 again
    // once the task has spent it.
    EXPECT_EQ(summary["starsAfterLevel"].int_value(), 1);
    EXPECT_EQ(summary["task"].string_value(), "m1_task_d2") << "the board's first task, after the map's own";
    EXPECT_EQ(summary["starsAfterTask"].int_value(), 0) << "its stage spent the star";
    EXPECT_GT(summary["frames"].int_value(), 0);

    // Comparing the dumped text covers all fields at once, also ones added later. The summary must
    // therefore hold nothing that depends on the data folder, as the two runs use different ones.
    EXPECT_EQ(journey("--seed 7 --data " + second).dump(), summary.dump()) << "the same seed takes the same journey";
    // Seed 8 has to start from an empty folder too, or the difference could come from the saved
    // progress instead of the seed.
    fs::remove_all(second);
    const json11::Json other = journey("--seed 8 --data " + second);
    EXPECT_NE(other["frames"].int_value(), summary["frames"].int_value()) << "another seed plays another game";
}

TEST_F(BootCommandTest, ASecondRunOnTheKeptFolderIsALaterRun) {
    const std::string data = " --data " + (scratch_ / "kept").string();
    const ProgramRun first = runProgram("--seed 7" + data);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("phase: launch"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("the first run"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("task m1_task_d2"), std::string::npos) << first.out;
    const ProgramRun second = runProgram("--seed 7" + data);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.out.find("a later run, level 2"), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find(", task "), std::string::npos) << "one star is short of the next task's two: " << second.out;
}

TEST_F(BootCommandTest, AnUnwritableDataFolderEndsWithAMessage) {
    // A folder cannot be created below a plain file, whatever rights the user has, so this also
    // holds for a test run as root.
    std::ofstream(scratch_ / "plain-file") << "not a folder";
    const ProgramRun run = runProgram("--data " + (scratch_ / "plain-file" / "data").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("is not writable"), std::string::npos) << run.err;
}

}  // namespace
