#pragma once
// One visit of the house map on the virtual clock, as the app shell enters it: the map entry
// builds the screen, which goes on the running scene with tag 1987, "EVENT_ENTER_MAP" is sent, and
// the frames run. The report says what the screen shows.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace marlowen {

class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MapOptions {
    std::string assets;
    std::string data;  // a fresh temporary folder, removed at the end, when empty
    std::string window = "680x1200";
    int frames = 60;
    bool developer = false;  // the map's developer mode for this visit
    std::vector<std::string> settings;
};

struct MapReport {
    std::string level;                      // the play button's label
    std::string stars;                      // the star counter's label
    std::vector<int> popups;                // tags of the open popups (1031, 1032, 10010)
    bool developerLayer = false;            // the developer layer is shown
    std::vector<std::string> visibleItems;  // in name order
    std::map<std::string, int> rooms;       // room name to download state
    int frames = 0;

    std::string json() const;
    std::string text() const;
};

// Checks the folders (MapError on a fault), enters the map and runs the frames.
MapReport runMapSession(MapOptions options);

}  // namespace marlowen
