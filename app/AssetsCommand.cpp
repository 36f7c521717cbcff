/*
 * Adds the "assets check" subcommand, whose callback applies the program settings, runs the check
 * and turns any fault into exit code 1.
 */
#include <cstdio>
#include <iostream>

#include "AssetsCheck.h"
#include "Commands.h"
#include "ProgramSettings.h"

namespace marlowen {

namespace {

// Prints every fault to stderr and a summary to stdout; fails when any file is broken.
void runAssetsCheck(const std::string& folder) {
    AssetsCheckResult result = AssetsCheck::run(folder);
    for (const AssetFault& fault : result.faults) std::cerr << fault.toString() << "\n";
    std::printf("checked %d layout, %d skeleton, %d atlas and %d house map files under %s: %zu fault(s)\n",
                result.layouts, result.skeletons, result.atlases, result.houseMapFiles, folder.c_str(),
                result.faults.size());
    // Flushed before the throw, so the summary is out even when the command fails.
    std::fflush(stdout);
    if (!result.faults.empty()) throw CLI::RuntimeError("assets check failed", 1);
}

}  // namespace

void addAssetsCommand(CLI::App& app, GlobalOptions& options) {
    CLI::App* assets = app.add_subcommand("assets", "tools for the shipped files");
    assets->require_subcommand(1);
    assets->fallthrough();
    CLI::App* check = assets->add_subcommand("check", "load every layout, skeleton and house map file and report each fault");
    check->add_option("--assets", options.assets, "folder of the shipped files")->capture_default_str();
    check->fallthrough();
    // Runs while the command line is parsed, after this function has returned. The options are
    // held by reference, so they must outlive the app, and the callback sees the folder given by
    // the user.
    check->callback([&options] {
        applyProgramSettings(options.assets, options.data, options.settings);
        runAssetsCheck(options.assets);
    });
}

}  // namespace marlowen
