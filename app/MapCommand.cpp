// marlowen map: the house map entered headless, and what its screen shows.
#include <cstdio>
#include <iostream>
#include <memory>

#include "Commands.h"
#include "MapSession.h"

namespace marlowen {

// The callback shares ownership of both flags, since CLI11 fills them and calls it after this
// function has returned.
void addMapCommand(CLI::App& app, GlobalOptions& options) {
    auto json = std::make_shared<bool>(false);
    CLI::App* map = app.add_subcommand("map", "enter the house map headless and print what its screen shows");
    map->fallthrough();  // --assets, --data, --frames and --window are the program's own
    auto developer = std::make_shared<bool>(false);
    map->add_flag("--json", *json, "print the report as one JSON object");
    map->add_flag("--developer", *developer, "switch the map's developer mode on for this visit (the developer layer)");
    map->footer("The program's own options work here too: --assets DIR, --data DIR (default: a fresh temporary\n"
                "folder), --frames N (frames of 1/60 s after entering, default 60), --window WxH.");
    map->callback([json, developer, &options] {
        MapOptions visit;
        visit.assets = options.assets;
        visit.data = options.data;
        visit.window = options.window;
        // The global frame count uses 0 for not given, so 0 and negative counts become 60, while 5
        // stays 5.
        visit.frames = options.frames > 0 ? options.frames : 60;
        visit.settings = options.settings;
        visit.developer = *developer;
        MapReport report;
        // When a MapError arrives here, the session's cleanup has already run. Other exceptions
        // pass through to the caller.
        try {
            report = runMapSession(visit);
        } catch (const MapError& error) {
            std::cerr << "marlowen map: " << error.what() << "\n";
            throw CLI::RuntimeError(1);
        }
        // The text is passed as an argument and not as the format, so a percent sign in an item
        // name prints as it is.
        std::printf("%s", *json ? (report.json() + "\n").c_str() : report.text().c_str());
        std::fflush(stdout);
    });
}

}  // namespace marlowen
