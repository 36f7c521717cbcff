#pragma once
// Switches the game sets on the layout reader and its timelines. Each is read at the moment it
// matters (per keyframe, per file read), so the game hands in functions that read its own
// settings. The defaults hold while a switch is unset.
#include <functional>
#include <string>

namespace engine {

struct LayoutSwitches {
    // Sound keyframes play (default on).
    std::function<bool()> timelineAudio;
    // Put in front of every sound keyframe's file name (default "").
    std::function<std::string()> timelineSoundPrefix;
    // Told the audio id of every sound keyframe played.
    std::function<void(int audioId)> timelineSoundPlayed;
    // Every node read passes its opacity, resp. its colour, on to its children (default off).
    std::function<bool()> cascadeOpacity;
    std::function<bool()> cascadeColor;
    // Sprite-frame references ignore their sheet (default off).
    std::function<bool()> ignoreSheetNames;
    // The picture used for a frame that cannot be found (default "": none).
    std::function<std::string()> defaultEmptyPicture;
    // The particle loader takes its texture from "displayFrame" instead of "texture" (default off).
    std::function<bool()> particleTextureFromFrame;

    static LayoutSwitches& shared();

    bool timelineAudioOn() const { return !timelineAudio || timelineAudio(); }
    std::string soundPrefix() const { return timelineSoundPrefix ? timelineSoundPrefix() : ""; }
    static bool on(const std::function<bool()>& flag) { return flag && flag(); }
};

}  // namespace engine
