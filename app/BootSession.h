#pragma once
// The whole app booted headless, as the phone starts it: the engine's part on the virtual clock,
// the phone's Java side played in-process, the application's launch handler, then a driver that
// acts as a player through the screens' buttons: the launch scene's continue, the house map's
// play button and the level popup, the level played by the hint bot, the win dialog's continue,
// and back on the map. Each phase waits on what the game shows (a layer, an event, a timeline),
// never on a frame count. Everything runs on the calling thread.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace marlowen {

class BootError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BootOptions {
    std::string assets;
    std::string data;  // a fresh temporary folder, removed at the end, when empty
    std::string window = "680x1200";
    uint32_t seed = 1;
    std::vector<std::string> settings;
};

struct BootSummary {
    uint32_t seed = 0;
    std::vector<std::string> phases;  // in the order they were reached
    bool laterRun = false;            // the data folder had been booted before
    int level = 0;
    std::string result;               // "win", "lose", or "unfinished"
    int starsBefore = 0;
    int starsAfterLevel = 0;
    std::string task;                 // the task confirmed on the task board; empty when none was
    int starsAfterTask = 0;
    int adsShown = 0;
    uint64_t frames = 0;
    double gameSeconds = 0;
    // Why the journey stopped before its end, when it did (not in the JSON).
    std::string fault;

    std::string json() const;
};

// Boots the app and drives the journey; `onPhase` hears each phase as it is reached.
// BootError on a fault of the user's input (an unusable folder).
BootSummary runBootSession(BootOptions options, const std::function<void(const std::string&)>& onPhase = {});

}  // namespace marlowen
