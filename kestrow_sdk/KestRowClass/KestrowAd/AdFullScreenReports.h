#pragma once
// The statistics and app callbacks that the interstitial and the video manager both make for a
// full-screen ad of one of their pages: its show, its click and the valid-click test at its close.
// The click timer "StatisticsAdClickedTimeSec" restarts at every show and starts at a click, so a
// click counts as valid when its ad stayed open more than 4 whole seconds after it. Engine thread
// only.
#include <string>

namespace ad {

class AdAdapter;

class AdFullScreenReports {
public:
    static constexpr const char* kClickTimer = "StatisticsAdClickedTimeSec";
    static constexpr int kValidClickSeconds = 4;

    // The position show, the click timer reset, the show count, the placement display and the
    // app delegate's open callback.
    static void shown(const std::string& page, AdAdapter* adapter);
    // After the manager's own click counts: the current level's click count, the click timer and
    // the placement click.
    static void clicked(const std::string& page);
    // Whether the click timer reads more than 4 seconds (0 when no click was timed since the show).
    static bool wasClickValid();
    // The app delegate's close callback.
    static void closed();
};

}  // namespace ad
