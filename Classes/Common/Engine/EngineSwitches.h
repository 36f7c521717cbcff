#pragma once
// Process-wide switches that the game's changes to the engine consult. Plain statics, never
// stored: every launch starts from the defaults below. The launch sets six of them before the
// resource-pack reader is created; the sound manager keeps the layout-audio switch equal to the
// player's sound-effect setting. Engine thread only.
//
// Readers consult a switch at the moment they act (per keyframe, per load, per frame). Each setter
// also binds the engine's switch structures and hooks (LayoutSwitches, ParticleSwitches, the
// texture, sprite and sound-name hooks) to these values and to the rules of EngineAssetRules, so the
// engine follows whatever is stored here.
#include <cstdint>
#include <string>

class EngineSwitches {
public:
    EngineSwitches() = default;
    ~EngineSwitches() = default;

    // Sound keyframes of layout timelines play (default on).
    static bool getLayoutAudioEnable();
    static void setLayoutAudioEnable(bool enabled);
    // Frame references of layouts ignore their sheet name (default off).
    static bool getIgnoreLayoutPath();
    static void setIgnoreLayoutPath(bool enabled);
    // Every node read from a layout passes its opacity, resp. its colour, on (default off).
    static bool getLayoutOpacityEnable();
    static void setLayoutOpacityEnable(bool enabled);
    static bool getLayoutColorEnable();
    static void setLayoutColorEnable(bool enabled);
    // Showing a hidden particle system restarts it, hiding one stops its emission (default off).
    static bool getParticleVisibleReset();
    static void setParticleVisibleReset(bool enabled);
    // Particle colours and blending follow the node's displayed opacity (default off).
    static bool getParticleOpacity();
    static void setParticleOpacity(bool enabled);
    // Setting a particle system's total count keeps its emission rate (default off).
    static bool isLayoutParticleUseEmitrate();
    static void setLayoutParticleUseEmitrate(bool enabled);
    // A frame name missing from the sprite-frame cache is loaded as a picture (default off).
    static bool getAutoAddSingleImage2Cache();
    static void setAutoAddSingleImage2Cache(bool enabled);
    // Sounds use the ".ogg" file of the same name when it exists (default off).
    static bool isAndroidMp3ReplaceOgg();
    static void setAndroidMp3ReplaceOgg(bool enabled);
    // A picture that resolves to no file is retried as ".webp" (default off).
    static bool isPictureReplaceWebp();
    static void setPictureReplaceWebp(bool enabled);
    // An invisible particle system skips its whole update (default off).
    static bool isParticleUpdateOptimize();
    static void setParticleUpdateOptimize(bool enabled);
    // Below this Android API level no decoded-sound cache is used (default 17).
    static int32_t minAudioCacheSupportAndroidSystemVersion();
    static void setMinAudioCacheSupportAndroidSystemVersion(int32_t apiLevel);
    // The layout particle loader takes its texture from "displayFrame" (default off: "texture").
    static bool isLayoutParticleUseTexturePlist();
    static void setLayoutParticleUseTexturePlist(bool enabled);
    // Each played sound keyframe posts this notification with the sound's audio id as an
    // engine::Integer (default off).
    static constexpr const char* kLayoutSoundNotification = "LAYOUT_PLAY_SOUND";
    static bool pushNotificationWhenLayoutSoundPlayed();
    static void setPushNotificationWhenLayoutSoundPlayed(bool enabled);
    // Read by nothing (default off).
    static bool isLayoutParticlePositionTypeSettable();
    static void setLayoutParticlePositionTypeSettable(bool enabled);
    // Put in front of every sound keyframe's file name (default "").
    static std::string getLayoutEfxPrefix();
    static void setLayoutEfxPrefix(std::string prefix);
    // The picture used for one that cannot be found; "" for no substitute (default "").
    static std::string getDefaultEmptyPic();
    static void setDefaultEmptyPic(std::string picture);

    // Every value back to its default and the engine's hooks unbound (tests and the end of a run).
    static void reset();
};
