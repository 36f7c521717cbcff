#pragma once
// The house side's sound player: plays an effect only while the module bus reports sounds on.
// There is no interval gate. Engine thread only.
#include <string>

namespace building {

class CtlAudioMgr {
public:
    static CtlAudioMgr* getInstance();

    // Plays the sound once at volume 1 and returns its id; -1 while sounds are off.
    int playEffect(const std::string& name);

private:
    CtlAudioMgr() = default;
};

}  // namespace building
