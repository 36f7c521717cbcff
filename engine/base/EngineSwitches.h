#pragma once
// Process-wide switches that the game's changes to the engine consult. Plain statics, set by the
// game and never stored: every run starts from the defaults. Engine thread only.
namespace engine {

class EngineSwitches {
public:
    // Sound keyframes of layout timelines play only while this is on (default on). The sound
    // manager keeps it equal to the player's sound-effect switch.
    static bool getLayoutAudioEnable();
    static void setLayoutAudioEnable(bool enabled);
};

}  // namespace engine
