#include "engine/layout/TimelineSound.h"

#include "engine/assets/AudioEngine.h"
#include "engine/layout/LayoutSwitches.h"

namespace engine {

int playTimelineSound(const LayoutSoundKey& sound) {
    const LayoutSwitches& switches = LayoutSwitches::shared();
    if (!switches.timelineAudioOn()) return AudioEngine::INVALID_AUDIO_ID;
    // Pitch, pan and gain of the keyframe are not used: every timeline sound plays at volume 1.
    int id = AudioEngine::play2d(switches.soundPrefix() + sound.file, false, 1.0f);
    if (switches.timelineSoundPlayed) switches.timelineSoundPlayed(id);
    return id;
}

}  // namespace engine
