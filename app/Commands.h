#pragma once
// The subcommands of the program. Each one registers itself on the command line parser and reads
// the shared options; a failing command throws CLI::RuntimeError with its exit code. Each command
// starts the deployment settings first (applyProgramSettings), so --setting works on all of them.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

struct GlobalOptions {
    std::string assets = MARLOWEN_DEFAULT_ASSETS;  // shipped files
    std::string data;                              // writable directory; a temporary one when empty
    std::string window = "680x1200";               // window size in points, WxH
    uint32_t seed = 1;
    int frames = 0;                                // play: most frames to run (0: until the level ends)
    std::vector<std::string> settings;             // --setting section.key=value, in order
    bool json = false;                             // the default run: the summary alone, as JSON
};

// The program with no subcommand: the whole app booted headless and the driver's journey.
void runDefault(const GlobalOptions& options);

void addAssetsCommand(CLI::App& app, GlobalOptions& options);
void addLevelsCommand(CLI::App& app, GlobalOptions& options);
void addPlayCommand(CLI::App& app, GlobalOptions& options);
void addMapCommand(CLI::App& app, GlobalOptions& options);

}  // namespace marlowen
