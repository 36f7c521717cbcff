#pragma once
// One day of the per-user record: whether it was logged in, play seconds, uses, level starts and
// ends by kind, payments, gems spent, the levels played with how each ended, per-placement ad
// counters and the levels left behind when a new use began. Stored as one day string:
// "1,<seconds>,<uses>,<starts>,<wins>,<fails>,<replays>,<quits>,<pay %.3f>,<pay count>,<gems>,
// <levels>,<placements>,<interrupted>", or "" for a day never logged in. Engine thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace gtuser2 {

class GTDataDay : public engine::Ref {
public:
    // Finish states: 0 started and not ended, 1 won, 2 failed, 3 replayed, 4 quit.
    struct LevelInfo {
        int32_t levelId = 0;
        int32_t finishState = 0;
        int32_t seconds = 0;  // not kept for interrupted levels
        bool operator==(const LevelInfo&) const = default;
    };
    struct AdPlacement {
        std::string name;
        int32_t shouldDisplay = 0;
        int32_t netShouldDisplay = 0;
        int32_t displayed = 0;
        int32_t clicked = 0;
        int32_t kestrowDisplayed = 0;
        bool operator==(const AdPlacement&) const = default;
    };

    // An empty day (logged-in clear), autoreleased.
    static GTDataDay* create();
    // A day read from its day string; a string of other than 14 pieces gives an empty day.
    static GTDataDay* create(const std::string& dayString);

    bool init();
    bool init(const std::string& dayString);

    void loginGame() { loggedIn = true; }
    // The day string; "" while the day is not logged in.
    std::string toJsonString() const;
    std::string _levelListToString() const;
    std::string _placementMapToString() const;
    std::string _interruptedLeveltoString() const;
    // The name without "*", "|" and ",".
    static std::string _checkPlacementName(const std::string& name);

    // The placement counters; each marks the day logged in and enters the placement first.
    void shouldDisplayPlacement(const std::string& name);
    void netShouldDisplayPlacement(const std::string& name);
    // Undoes one should-display, never below 0.
    void cancelDisplayPlacement(const std::string& name);
    void hasDisplayPlacement(const std::string& name);
    void clickPlacement(const std::string& name);
    void kestrowDisplayPlacement(const std::string& name);

    bool loggedIn = false;
    int32_t playSeconds = 0;
    int32_t uses = 0;
    int32_t levelStarts = 0;
    int32_t levelWins = 0;
    int32_t levelFails = 0;
    int32_t levelReplays = 0;
    int32_t levelQuits = 0;
    std::vector<LevelInfo> levels;
    std::vector<LevelInfo> interruptedLevels;
    std::map<std::string, AdPlacement> placements;
    float paySum = 0.0f;
    int32_t payCount = 0;
    int32_t gemsSpent = 0;

private:
    GTDataDay() = default;

    AdPlacement& placement(const std::string& name);
};

}  // namespace gtuser2
