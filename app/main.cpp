// marlowen: the headless game and its tools.
#include "Commands.h"

int main(int argc, char** argv) {
    CLI::App app{"marlowen: the headless match-three game core and its tools"};
    marlowen::GlobalOptions options;
    app.add_option("--assets", options.assets, "folder of the shipped files")->capture_default_str();
    app.add_option("--data", options.data, "writable folder (player data, downloads)");
    app.add_option("--window", options.window, "window size in points, WxH")->capture_default_str();
    app.add_option("--seed", options.seed, "random seed")->capture_default_str();
    app.add_option("--frames", options.frames, "frames to run at 1/60 s")->capture_default_str();

    marlowen::addAssetsCommand(app, options);
    marlowen::addLevelsCommand(app, options);

    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty()) marlowen::runDefault(options);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return 0;
}
