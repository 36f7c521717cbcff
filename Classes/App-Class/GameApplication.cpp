#include "App-Class/GameApplication.h"

#include "Common/Engine/BigFile.h"
#include "Common/Engine/EngineAssetRules.h"
#include "Common/Engine/EngineSwitches.h"
#include "Common/Engine/LayoutReaderAdditions.h"
#include "Match3-Class/UI/VeeConfig.h"
#include "engine/assets/AudioEngine.h"

bool GameApplication::applicationDidFinishLaunching() {
    EngineSwitches::setLayoutParticleUseEmitrate(true);
    EngineSwitches::setParticleVisibleReset(true);
    EngineSwitches::setLayoutOpacityEnable(true);
    EngineSwitches::setAndroidMp3ReplaceOgg(true);
    EngineSwitches::setLayoutColorEnable(true);
    EngineSwitches::setDefaultEmptyPic("bg_empty.png");
    BigFile::getInstance();
    LayoutReaderAdditions::registerDefaultLoaders();
    engine::AudioEngine::setDecodedCacheHook(&EngineAssetRules::decodedSoundCacheAvailable);
    // The node only carries the timings into VeeConfig's statics; nothing keeps it.
    VeeConfig::Layer();
    return true;
}
