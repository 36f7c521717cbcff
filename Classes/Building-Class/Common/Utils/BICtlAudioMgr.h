#pragma once
// The house side's sound player: plays an effect only while the module bus reports sounds on.
// There is no interval gate. The background music is the app's one track, kept by the
// match-three side's audio manager; the music calls pass to it. Engine thread only.
#include <string>

namespace building {

class CtlAudioMgr {
public:
    static CtlAudioMgr* getInstance();

    // Plays the sound once at volume 1 and returns its id; -1 while sounds are off.
    int playEffect(const std::string& name);
    // Stops the current background music.
    void stopBackgroundMusic();
    // After `delay` seconds starts the map music, fading in and looping.
    void delayPlayBackgroundMusic(float delay);

private:
    CtlAudioMgr() = default;
};

}  // namespace building
