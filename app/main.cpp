// marlowen: the headless game and its tools.
#include <iostream>
#include <limits>

#include "Commands.h"
#include "WindowSize.h"
#include "engine/assets/DeploymentSettings.h"

int main(int argc, char** argv) {
    CLI::App app{"marlowen: the headless match-three game core and its tools"};
    marlowen::GlobalOptions options;
    app.add_option("--assets", options.assets, "folder of the shipped files")->capture_default_str();
    app.add_option("--data", options.data, "writable folder (player data, downloads)");
    app.add_option("--window", options.window, "window size in points, WxH (1 to 8192 a side)")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& text) {
                return marlowen::isWindowSize(text) ? std::string() : "--window takes WxH with sides of 1 to 8192, not " + text;
            },
            "WxH"));
    app.add_option("--seed", options.seed, "random seed")->capture_default_str();
    app.add_option("--setting", options.settings,
                   "override a deployment setting of marlowen.ini, as section.key=value (repeatable)")
        ->type_name("SECTION.KEY=VALUE")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--frames", options.frames, "play: most frames of 1/60 s to run (0: until the level ends)")
        ->capture_default_str()
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));

    app.add_flag("--json", options.json, "without a subcommand: print the journey's summary alone, as one JSON object");
    app.footer("Without a subcommand the whole app boots headless and a driver takes the journey: launch, house\n"
               "map, level popup, the level played by the hint bot, the win dialog, back on the map. JSON summary:\n"
               "{\"seed\", \"phases\", \"level\", \"result\", \"starsBefore\", \"starsAfterLevel\", \"task\",\n"
               "\"starsAfterTask\", \"adsShown\", \"frames\", \"gameSeconds\"}");

    marlowen::addAssetsCommand(app, options);
    marlowen::addLevelsCommand(app, options);
    marlowen::addPlayCommand(app, options);
    marlowen::addMapCommand(app, options);

    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty()) marlowen::runDefault(options);
    } catch (const CLI::ParseError& e) {
        // Help and version end with 0; every mistake on the command line ends with 1.
        return app.exit(e) == 0 ? 0 : 1;
    } catch (const engine::SettingError& e) {
        std::cerr << "marlowen: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        // A fault of the machine or of outside files that a command did not turn into its own
        // message (a file system error on a name it was given): said, never a crash.
        std::cerr << "marlowen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
