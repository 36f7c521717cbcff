/*
 * Keeps the switch values in one process-wide struct and connects the engine to them through
 * function pointers. A setter writes its value and then binds all the structures and hooks again,
 * so the engine reads the current value by calling back a getter or a rule of EngineAssetRules.
 * Until a setter has run, and again after a reset, nothing here is bound and the engine works on
 * its own defaults. The struct has no lock, so setters, getters and hooks must share one thread.
 */
#include "Common/Engine/EngineSwitches.h"

#include <utility>

#include "Common/Engine/EngineAssetRules.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/NotificationCenter.h"
#include "engine/layout/LayoutSwitches.h"
#include "engine/particles/ParticleSwitches.h"
#include "engine/scene/Sprite.h"

namespace {

// These initializers are the single source of the defaults: reset assigns a fresh Values, so a
// field added here without an initializer would have no defined default of its own.
struct Values {
    bool layoutAudioEnable = true;
    bool ignoreLayoutPath = false;
    bool layoutOpacityEnable = false;
    bool layoutColorEnable = false;
    bool particleVisibleReset = false;
    bool particleOpacity = false;
    bool layoutParticleUseEmitrate = false;
    bool autoAddSingleImage2Cache = false;
    bool androidMp3ReplaceOgg = false;
    bool pictureReplaceWebp = false;
    bool particleUpdateOptimize = false;
    // Compared in EngineAssetRules::decodedSoundCacheAvailable: with 17, a device at level 16 gets
    // no decoded-sound cache, level 17 does, and the unknown level 0 does too.
    int32_t minAudioCacheApiLevel = 17;
    bool layoutParticleUseTexturePlist = false;
    bool pushNotificationWhenLayoutSoundPlayed = false;
    bool layoutParticlePositionTypeSettable = false;
    std::string layoutEfxPrefix;
    std::string defaultEmptyPic;
};

Values values;

// Bound whether the notification switch is on or off, and tests the switch on each call, so
// turning it on or off takes effect with the next sound. The audio id travels as the
// notification's object.
void postLayoutSoundPlayed(int audioId) {
    if (!values.pushNotificationWhenLayoutSoundPlayed) return;
    engine::NotificationCenter::getInstance()->postNotification(EngineSwitches::kLayoutSoundNotification,
                                                                engine::Integer::create(audioId));
}

// Points the engine's switch structures and hooks at the values above. Cheap and idempotent, so
// every setter runs it: the engine then follows the switches however its structures were reset.
void bindEngine() {
    // Taken by reference, since the assignments must reach the shared structure that the engine
    // reads; a copy would be lost at the end of the function.
    engine::LayoutSwitches& layout = engine::LayoutSwitches::shared();
    // The getter's address is stored, not its result, so a later change of the value is seen
    // without copying it here. The getters must therefore stay static and keep the signatures
    // these fields expect.
    layout.timelineAudio = &EngineSwitches::getLayoutAudioEnable;
    layout.timelineSoundPrefix = &EngineSwitches::getLayoutEfxPrefix;
    layout.timelineSoundPlayed = &postLayoutSoundPlayed;
    layout.cascadeOpacity = &EngineSwitches::getLayoutOpacityEnable;
    layout.cascadeColor = &EngineSwitches::getLayoutColorEnable;
    layout.ignoreSheetNames = &EngineSwitches::getIgnoreLayoutPath;
    layout.defaultEmptyPicture = &EngineSwitches::getDefaultEmptyPic;
    layout.particleTextureFromFrame = &EngineSwitches::isLayoutParticleUseTexturePlist;

    engine::ParticleSwitches& particles = engine::ParticleSwitches::shared();
    particles.visibleReset = &EngineSwitches::getParticleVisibleReset;
    particles.displayedOpacity = &EngineSwitches::getParticleOpacity;
    particles.skipInvisibleUpdate = &EngineSwitches::isParticleUpdateOptimize;
    particles.keepEmissionRate = &EngineSwitches::isLayoutParticleUseEmitrate;

    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Installed even while the picture switch is off; the rule then answers "". With the switch
    // on, "hero.png" is retried as "hero.webp".
    textures->setNameFallback(&EngineAssetRules::retryPictureName);
    textures->setMissingImageHook(&EngineAssetRules::missingPicture);
    engine::Sprite::setMissingFrameHook(&EngineAssetRules::frameForMissingName);
    engine::AudioEngine::setFileNameHook(&EngineAssetRules::soundFileName);
}

// Every setter ends here. Both parameters deduce T, so the argument must have exactly the field's
// type, for example std::string and not a string literal. The value is taken by copy and moved in,
// which spares strings a second copy.
template <typename T>
void store(T& field, T value) {
    field = std::move(value);
    // Runs after the write, and also when the value did not change, so storing the current value
    // again is enough to restore bindings lost when the engine's structures were replaced.
    bindEngine();
}

}  // namespace

bool EngineSwitches::getLayoutAudioEnable() { return values.layoutAudioEnable; }
void EngineSwitches::setLayoutAudioEnable(bool enabled) { store(values.layoutAudioEnable, enabled); }
bool EngineSwitches::getIgnoreLayoutPath() { return values.ignoreLayoutPath; }
void EngineSwitches::setIgnoreLayoutPath(bool enabled) { store(values.ignoreLayoutPath, enabled); }
bool EngineSwitches::getLayoutOpacityEnable() { return values.layoutOpacityEnable; }
void EngineSwitches::setLayoutOpacityEnable(bool enabled) { store(values.layoutOpacityEnable, enabled); }
bool EngineSwitches::getLayoutColorEnable() { return values.layoutColorEnable; }
void EngineSwitches::setLayoutColorEnable(bool enabled) { store(values.layoutColorEnable, enabled); }
bool EngineSwitches::getParticleVisibleReset() { return values.particleVisibleReset; }
void EngineSwitches::setParticleVisibleReset(bool enabled) { store(values.particleVisibleReset, enabled); }
bool EngineSwitches::getParticleOpacity() { return values.particleOpacity; }
void EngineSwitches::setParticleOpacity(bool enabled) { store(values.particleOpacity, enabled); }
bool EngineSwitches::isLayoutParticleUseEmitrate() { return values.layoutParticleUseEmitrate; }
void EngineSwitches::setLayoutParticleUseEmitrate(bool enabled) { store(values.layoutParticleUseEmitrate, enabled); }
// Read by EngineAssetRules::frameForMissingName on each call, so frames already registered in the
// cache stay there when the switch goes off.
bool EngineSwitches::getAutoAddSingleImage2Cache() { return values.autoAddSingleImage2Cache; }
void EngineSwitches::setAutoAddSingleImage2Cache(bool enabled) { store(values.autoAddSingleImage2Cache, enabled); }
bool EngineSwitches::isAndroidMp3ReplaceOgg() { return values.androidMp3ReplaceOgg; }
void EngineSwitches::setAndroidMp3ReplaceOgg(bool enabled) { store(values.androidMp3ReplaceOgg, enabled); }
bool EngineSwitches::isPictureReplaceWebp() { return values.pictureReplaceWebp; }
void EngineSwitches::setPictureReplaceWebp(bool enabled) { store(values.pictureReplaceWebp, enabled); }
bool EngineSwitches::isParticleUpdateOptimize() { return values.particleUpdateOptimize; }
void EngineSwitches::setParticleUpdateOptimize(bool enabled) { store(values.particleUpdateOptimize, enabled); }
int32_t EngineSwitches::minAudioCacheSupportAndroidSystemVersion() { return values.minAudioCacheApiLevel; }
// The level is not part of what bindEngine hands over; it takes effect when
// decodedSoundCacheAvailable is next asked.
void EngineSwitches::setMinAudioCacheSupportAndroidSystemVersion(int32_t apiLevel) {
    store(values.minAudioCacheApiLevel, apiLevel);
}
bool EngineSwitches::isLayoutParticleUseTexturePlist() { return values.layoutParticleUseTexturePlist; }
void EngineSwitches::setLayoutParticleUseTexturePlist(bool enabled) {
    store(values.layoutParticleUseTexturePlist, enabled);
}
bool EngineSwitches::pushNotificationWhenLayoutSoundPlayed() { return values.pushNotificationWhenLayoutSoundPlayed; }
void EngineSwitches::setPushNotificationWhenLayoutSoundPlayed(bool enabled) {
    store(values.pushNotificationWhenLayoutSoundPlayed, enabled);
}
bool EngineSwitches::isLayoutParticlePositionTypeSettable() { return values.layoutParticlePositionTypeSettable; }
void EngineSwitches::setLayoutParticlePositionTypeSettable(bool enabled) {
    store(values.layoutParticlePositionTypeSettable, enabled);
}
// Returns a copy, so a caller's string is unaffected by a later setter or reset.
std::string EngineSwitches::getLayoutEfxPrefix() { return values.layoutEfxPrefix; }
void EngineSwitches::setLayoutEfxPrefix(std::string prefix) {
    if (&prefix != &values.layoutEfxPrefix) store(values.layoutEfxPrefix, std::move(prefix));
}
// Serves two users: the layout reader through defaultEmptyPicture, and
// EngineAssetRules::missingPicture, which returns null while this is empty.
std::string EngineSwitches::getDefaultEmptyPic() { return values.defaultEmptyPic; }
void EngineSwitches::setDefaultEmptyPic(std::string picture) { store(values.defaultEmptyPic, std::move(picture)); }

// Undoes both halves, the values and the bindings. The next call of any setter binds everything in
// bindEngine again, with the other switches at their defaults.
void EngineSwitches::reset() {
    values = Values();
    engine::LayoutSwitches::shared() = engine::LayoutSwitches();
    engine::ParticleSwitches::shared() = engine::ParticleSwitches();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    textures->setNameFallback(nullptr);
    textures->setMissingImageHook(nullptr);
    engine::Sprite::setMissingFrameHook(nullptr);
    engine::AudioEngine::setFileNameHook(nullptr);
    // bindEngine does not set this hook, so a setter called after the reset does not bring it
    // back; whoever installs it must do so again.
    engine::AudioEngine::setDecodedCacheHook(nullptr);
}
