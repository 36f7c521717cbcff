/*
 * Gates effects on the module bus's sound setting, read anew for each effect, and forwards music
 * calls without that check.
 */
#include "Building-Class/Common/Utils/BICtlAudioMgr.h"

#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "engine/assets/AudioEngine.h"

namespace building {

CtlAudioMgr* CtlAudioMgr::getInstance() {
    static CtlAudioMgr instance;
    return &instance;
}

int CtlAudioMgr::playEffect(const std::string& name) {
    if (!ModuleBusMgr::getInstance()->getModuleBus()->getSoundEnabled()) return -1;
    return engine::AudioEngine::play2d(name, false, 1.0f);
}

// The leading :: selects the match-three class of the same name; without it the call would resolve
// to this class and recurse.
void CtlAudioMgr::stopBackgroundMusic() { ::CtlAudioMgr::getInstance()->stopBackgroundMusic(); }

void CtlAudioMgr::delayPlayBackgroundMusic(float delay) {
    ::CtlAudioMgr::getInstance()->delayPlayBackgroundMusic("sound_game_musicOut.mp3", delay, AUDIO_BGM_FADE_IN, true);
}

}  // namespace building
