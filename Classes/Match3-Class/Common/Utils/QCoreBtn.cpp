/*
 * Turns control events into timelines, a toggle state kept in the node's tag, and a delayed click.
 * OnClickLayoutButton passes each event to a handler; a release inside that stayed in place
 * reaches acceptClick, which shuts off touches and schedules clickBtnSechel. Presses switch a
 * toggle's tag, so release handlers see the new state.
 */
#include "Match3-Class/Common/Utils/QCoreBtn.h"

#include <new>

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

constexpr float kToggleLockSeconds = 0.2f;
constexpr float kClickDelay = 0.1f;
constexpr int kClickSoundIntervalMs = 100;

}  // namespace

QCoreBtn* QCoreBtn::create() {
    auto* button = new (std::nothrow) QCoreBtn();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

QCoreBtn* QCoreBtn::Layer(const std::string& file) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    return readLayer<QCoreBtn>(file, library, false);
}

// The sender is recorded even when touches are off. Events without a case of their own play the
// release timeline and never click.
void QCoreBtn::OnClickLayoutButton(engine::Ref* sender, engine::Control::EventType event) {
    recordSender(sender);
    if (!touchEnabled_) return;
    switch (event) {
    case engine::Control::EventType::TOUCH_DOWN: onTouchDown(); break;
    case engine::Control::EventType::TOUCH_UP_INSIDE: onTouchUpInside(); break;
    case engine::Control::EventType::DRAG_EXIT: break;
    case engine::Control::EventType::TOUCH_UP_OUTSIDE: onTouchUpOutside(); break;
    default: playReleaseOnce("release"); break;
    }
}

void QCoreBtn::onTouchDown() {
    // Runs before the lock check, so an ignored press also schedules an unlock. Its key differs
    // from the release's, keeping the two timers apart: after a press at 0 s and a release at 0.15
    // s, this one unlocks at about 0.2 s.
    scheduleOnce([this](float) { toggleLock_ = false; }, kToggleLockSeconds, "ggaaaas1");
    if (isToggle() && toggleLock_) return;
    if (getTag() == kToggleTagA) {
        playPress("tap");
        setTag(kToggleTagB);
    } else if (getTag() == kToggleTagB) {
        playPress("tap copy");
        setTag(kToggleTagA);
    } else {
        playPress("tap");
    }
    recordTouchDown();
}

void QCoreBtn::onTouchUpInside() {
    scheduleOnce([this](float) { toggleLock_ = false; }, kToggleLockSeconds, "ggaaaas");
    if (isToggle() && toggleLock_) return;
    // Set for plain buttons too, but only toggles check it.
    toggleLock_ = true;
    // A toggle's tag was switched by the press: 1111 was just reached from 2222 and back.
    if (getTag() == kToggleTagA) {
        playReleaseOnce("release copy");
    } else if (getTag() == kToggleTagB) {
        playPress("touchdown");
    } else {
        playReleaseOnce("release");
    }
    // A release that moved too far still plays its timeline, and a toggle keeps its new state;
    // only the click is dropped.
    if (stayedInPlace()) acceptClick();
}

void QCoreBtn::onTouchUpOutside() {
    // A toggle undoes the state change of its press.
    if (getTag() == kToggleTagA) {
        playPress("touchdown");
        setTag(kToggleTagB);
    } else if (getTag() == kToggleTagB) {
        playPress("in");
        setTag(kToggleTagA);
    } else {
        // Plays "tap copy" only when iAnimTime reports a length for it.
        playReleaseOnce(iAnimTime("tap copy") != 0 ? "tap copy" : "release");
    }
}

void QCoreBtn::acceptClick() {
    // Cleared at once, so a second release during the click delay cannot queue another click.
    touchEnabled_ = false;
    if (clickSound_) CtlAudioMgr::getInstance()->playEffect(clickSoundName(), kClickSoundIntervalMs);
    scheduleOnce([this](float elapsed) { clickBtnSechel(elapsed); }, kClickDelay, "clickBtnSechel");
}

// Toggle tags fall to the default sound.
const char* QCoreBtn::clickSoundName() const {
    switch (getTag()) {
    case 3: return "sound_lysetting_close.mp3";
    case 4: return "sound_game_buttonclick.mp3";
    default: return "sound_window_play.mp3";
    }
}
