#pragma once
// Switches the game sets on the engine's particle systems. Each is read at the moment it matters
// (per visibility change, per frame, per count change), so the game hands in functions that read
// its own settings. An unset switch is off.
#include <functional>

namespace engine {

struct ParticleSwitches {
    // Showing a hidden system resets it, hiding a shown one stops its emission.
    std::function<bool()> visibleReset;
    // Colours and blending follow the node's displayed opacity.
    std::function<bool()> displayedOpacity;
    // An invisible system skips its whole update.
    std::function<bool()> skipInvisibleUpdate;
    // Setting the total count keeps the emission rate (instead of total / life).
    std::function<bool()> keepEmissionRate;

    static ParticleSwitches& shared();
    static bool on(const std::function<bool()>& flag) { return flag && flag(); }
};

}  // namespace engine
