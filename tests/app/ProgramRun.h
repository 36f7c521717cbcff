/*
 * Runs a shell command through popen, taking standard output from the pipe and standard error from
 * a temporary file, and returns both with the exit code.
 */
#pragma once
// Runs the program as a black box and keeps what it printed on each stream and its exit code.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline ProgramRun runProgram(const std::string& arguments) {
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() / ("marlowen-run-" + std::to_string(getpid()) + ".err");
    const std::string command = std::string(MARLOWEN_BIN) + " " + arguments + " 2>" + errFile.string();
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    // pclose waits for the command to end, so the error file is complete before it is read below.
    const int status = pclose(pipe);
    // Only a normal exit carries an exit code; any other end is reported as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    std::filesystem::remove(errFile);
    return run;
}
