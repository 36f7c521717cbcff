#include "Building-Class/Common/Utils/BICtlAudioMgr.h"

#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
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

}  // namespace building
