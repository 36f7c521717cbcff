// The program as a black box: run it and read what it printed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// Runs the program through a shell, collects both output streams as one text, and checks the
// window arithmetic and frame count it prints.
struct ProgramRun {
    int exitCode;
    std::string out;
};

ProgramRun runProgram(const std::string& arguments) {
    std::string command = std::string(MARLOWEN_BIN) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 512> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    int status = pclose(pipe);
    return {WEXITSTATUS(status), out};
}

}  // namespace

TEST(DefaultCommandTest, RunsTheFramesAndSaysWhatItRan) {
    ProgramRun run = runProgram("--frames 120 --seed 7 --window 720x1600");
    EXPECT_EQ(run.exitCode, 0);
    // 120 frames of 1/60 s make 2.000 s. The window's ratio of 720/1600 = 0.45 is narrower than
    // the design's 680/1200 = 0.567, so the width is kept and the scene height becomes 680 * 1600
    // / 720 = 1511.11.
    EXPECT_NE(run.out.find("ran 120 frames of 1/60 s (2.000 s of game time)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("window 720x1600, design 680x1200 (fixed width), scene 680x1511.11"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("seed 7"), std::string::npos) << run.out;
}

TEST(DefaultCommandTest, BadWindowFallsBackToTheDesignSizeWithALogLine) {
    ProgramRun run = runProgram("--frames 1 --window 12by3");
    // An unreadable size is no error: the exit code stays 0.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("is not WxH"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("window 680x1200, design 680x1200 (fixed height), scene 680x1200"), std::string::npos)
        << run.out;
}
