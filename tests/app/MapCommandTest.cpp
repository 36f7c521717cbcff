// `marlowen map`, run as a program.
#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "json/Json.h"

namespace {

// Runs the map command through runProgram and judges it by its exit code, by the JSON parsed from
// its output and by its error text. Where json11 can't parse the output it hands back a null
// value, whose fields read as empty, zero or false.
TEST(MapCommandTest, PrintsTheStartingWindowOfTheSampleMapTheSameEveryTime) {
    const ProgramRun first = runProgram("map --json");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::string error;
    const json11::Json report = json11::Json::parse(first.out, error);
    ASSERT_TRUE(error.empty()) << first.out;
    EXPECT_EQ(report["level"].string_value(), "1");
    ASSERT_FALSE(report["visibleItems"].array_items().empty());
    EXPECT_EQ(report["visibleItems"][0].string_value(), "hall_cat");
    EXPECT_EQ(report["rooms"]["room_kitchen"].int_value(), 0);
    EXPECT_EQ(runProgram("map --json").out, first.out);
}

TEST(MapCommandTest, OnlyDeveloperModeBuildsTheDeveloperLayer) {
    std::string error;
    const json11::Json plain = json11::Json::parse(runProgram("map --json --frames 2").out, error);
    ASSERT_TRUE(error.empty());
    EXPECT_FALSE(plain["developerLayer"].bool_value());
    const ProgramRun developer = runProgram("map --developer --json --frames 2");
    ASSERT_EQ(developer.exitCode, 0) << developer.err;
    // A missing field also reads as false in json11, so true here needs a parsed report that
    // carries the flag.
    EXPECT_TRUE(json11::Json::parse(developer.out, error)["developerLayer"].bool_value()) << developer.out;
}

TEST(MapCommandTest, AFolderWithoutMapFilesIsAMistake) {
    // The system's temporary folder does exist, so the run fails on what the folder lacks, not on
    // its path.
    const ProgramRun run = runProgram("map --assets " + std::filesystem::temp_directory_path().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("holds no house map"), std::string::npos) << run.err;
    EXPECT_EQ(runProgram("map --frames -3").exitCode, 1);
}

}  // namespace
