// marlowen without a subcommand: the whole app booted headless, and the journey a driver takes
// through it, one line per phase and a summary (or the summary alone as JSON).
#include <cstdio>
#include <iostream>

#include "BootSession.h"
#include "Commands.h"

namespace marlowen {

void runDefault(const GlobalOptions& options) {
    BootOptions boot;
    boot.assets = options.assets;
    boot.data = options.data;
    boot.window = options.window;
    boot.seed = options.seed;
    boot.settings = options.settings;
    const bool json = options.json;
    BootSummary summary;
    try {
        summary = runBootSession(boot, [json](const std::string& phase) {
            if (json) return;
            std::printf("phase: %s\n", phase.c_str());
            std::fflush(stdout);
        });
    } catch (const BootError& error) {
        std::cerr << "marlowen: " << error.what() << "\n";
        throw CLI::RuntimeError(1);
    }
    if (json) {
        std::printf("%s\n", summary.json().c_str());
    } else {
        std::printf("%s run, level %d: %s, stars %d before, %d after the level, %d after the task%s%s; %d ads shown, "
                    "%llu frames (%.2f s of game time)\n",
                    summary.laterRun ? "a later" : "the first", summary.level, summary.result.c_str(),
                    summary.starsBefore, summary.starsAfterLevel, summary.starsAfterTask,
                    summary.task.empty() ? "" : ", task ", summary.task.c_str(), summary.adsShown,
                    static_cast<unsigned long long>(summary.frames), summary.gameSeconds);
    }
    std::fflush(stdout);
    if (!summary.fault.empty()) {
        std::cerr << "marlowen: " << summary.fault << "\n";
        throw CLI::RuntimeError(1);
    }
}

}  // namespace marlowen
