/*
 * A toggle button for either the music or the sound-effect switch, chosen by music_. The switch
 * itself lives behind the module bus and is read anew for each animation name, so the button keeps
 * no copy that could go stale. A tap inside only schedules the change; clickBtnSechel flips the
 * switch after the delay and then notifies the callback.
 */
#include "Building-Class/Map/BISoundBtn.h"

#include <new>

#include "Building-Class/Common/Utils/BICtlAudioMgr.h"
#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"

namespace building {

namespace {

// Fetched on each call because another bus may be registered at any time.
ModuleBus* bus() { return ModuleBusMgr::getInstance()->getModuleBus(); }

}  // namespace

SoundBtn* SoundBtn::create() {
    auto* button = new (std::nothrow) SoundBtn();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool SoundBtn::settingOn() const { return music_ ? bus()->getMusicEnabled() : bus()->getSoundEnabled(); }

std::string SoundBtn::stateName(bool on) const {
    return std::string(music_ ? "music_" : "sound_") + (on ? "on" : "off");
}

void SoundBtn::onEnter() {
    iPlayAnim("init_" + stateName(settingOn()));
    QCoreBtn::onEnter();
}

void SoundBtn::OnClickLayoutButton(engine::Ref* sender, engine::Control::EventType event) {
    recordSender(sender);
    if (!touchEnabled_) return;
    switch (event) {
    case engine::Control::EventType::TOUCH_DOWN: playPress("tap_" + stateName(settingOn())); break;
    case engine::Control::EventType::TOUCH_UP_INSIDE:
        // Cleared before the delay starts, so further events are ignored and one tap cannot
        // schedule two flips.
        touchEnabled_ = false;
        if (clickSound_) CtlAudioMgr::getInstance()->playEffect("sound_window_play.mp3");
        scheduleOnce([this](float elapsed) { clickBtnSechel(elapsed); }, kClickDelay, "clickBtnSechel");
        break;
    // Any other event leaves the switch alone, so the release animation is that of the unchanged
    // state.
    default: playReleaseOnce("release_" + stateName(settingOn())); break;
    }
}

void SoundBtn::clickBtnSechel(float) {
    const bool on = !settingOn();
    if (music_) {
        bus()->setMusicEnabled(on);
    } else {
        bus()->setSoundEnabled(on);
    }
    // Named after the new state: turning music off plays "release_music_off". The callback comes
    // last and therefore sees the switch already changed.
    iPlayAnim("release_" + stateName(on));
    if (clickCallback) clickCallback(this, senderTag_);
}

SoundBtnLoader* SoundBtnLoader::create() {
    auto* loader = new (std::nothrow) SoundBtnLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* SoundBtnLoader::createNode(engine::Node*, engine::LayoutReader*) { return SoundBtn::create(); }

}  // namespace building
