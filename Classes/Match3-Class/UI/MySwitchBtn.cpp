/*
 * Flips one of the two audio settings and keeps the button's animation in step with it. Touch
 * events choose a timeline from the setting as it stands; a release inside also schedules the
 * flip, which plays the timeline of the new setting and then tells the owner. The setting itself
 * lives in CtlAudioMgr and is read afresh each time, so the button holds no copy that could go
 * stale.
 */
#include "Match3-Class/UI/MySwitchBtn.h"

#include <new>

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/UI/MySwitchBtnLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
constexpr int kSoundGateMs = 100;
}

MySwitchBtn* MySwitchBtn::create() {
    auto* button = new (std::nothrow) MySwitchBtn();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

MySwitchBtn* MySwitchBtn::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("MySwitchBtn", MySwitchBtnLoader::create());
    return readLayer<MySwitchBtn>("btnMusicAndSound", library, true);
}

bool MySwitchBtn::settingOn() const {
    CtlAudioMgr* audio = CtlAudioMgr::getInstance();
    return music_ ? audio->getMusicEnabled() : audio->getSoundEnabled();
}

std::string MySwitchBtn::timelineFor(const char* prefix) const {
    // With the music flag set and music off, "tap_" becomes "tap_music_off"; the layout must hold
    // timelines under these exact names.
    return std::string(prefix) + (music_ ? "music_" : "sound_") + (settingOn() ? "on" : "off");
}

void MySwitchBtn::onEnter() {
    QCoreBtn::onEnter();
    iPlayAnim(timelineFor("init_"));
}

void MySwitchBtn::OnClickLayoutButton(engine::Ref* sender, engine::Control::EventType event) {
    recordSender(sender);
    if (!touchEnabled_) return;
    switch (event) {
    case engine::Control::EventType::TOUCH_DOWN: playPress(timelineFor("tap_")); break;
    case engine::Control::EventType::TOUCH_UP_INSIDE:
        // Turned off before the delay starts, so further events are dropped by the check above and
        // one click cannot flip the setting twice.
        setTouchEnable(false);
        if (clickSound_) CtlAudioMgr::getInstance()->playEffect("sound_window_play.mp3", kSoundGateMs);
        scheduleOnce([this](float dt) { clickBtnSechel(dt); }, kClickDelay, "MySwitchBtn_click");
        break;
    default: playReleaseOnce(timelineFor("release_")); break;
    }
}

void MySwitchBtn::clickBtnSechel(float) {
    CtlAudioMgr* audio = CtlAudioMgr::getInstance();
    if (music_) {
        audio->setMusicEnabled(!audio->getMusicEnabled());
    } else {
        audio->setSoundEnabled(!audio->getSoundEnabled());
    }
    // Must follow the flip, because timelineFor reads the setting and has to name the new state.
    playReleaseOnce(timelineFor("release_"));
    // Comes last, so the owner already finds the new setting in CtlAudioMgr.
    if (clickCallback) clickCallback(this, senderTag_);
}
