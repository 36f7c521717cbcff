/*
 * Drives a drawer whose buttons are found by name once its layout has loaded and are bound to
 * member functions. The menu and close clicks pass through a gate that refuses them while touch is
 * off or the drawer has just moved, then reach showOrCloseLy, which flips open_ and plays the
 * matching timeline. The rate and exit actions call showOrCloseLy directly and put their layer up
 * under a shared tag, which doubles as the check against showing a second one.
 */
#include "Building-Class/Map/BILyMapSettings.h"

#include <new>

#include "Building-Class/Common/Utils/BICtlAudioMgr.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Building-Class/Map/BISoundBtn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace building {

namespace {

constexpr const char* kTag = "LyMapSettings";
constexpr const char* kOpenSound = "sound_lysetting_open.mp3";
constexpr const char* kCloseSound = "sound_lysetting_close.mp3";

ModuleBus* bus() { return ModuleBusMgr::getInstance()->getModuleBus(); }

// Routes a button's click to a member function. The lambda keeps a raw owner pointer, so the owner
// must outlive the button's use of it. A null button is skipped, which lets a layout leave buttons
// out.
template <class Owner>
void bind(QCoreBtn* button, Owner* owner, void (Owner::*action)(QCoreBtn*, int32_t)) {
    if (button == nullptr) return;
    button->clickCallback = [owner, action](QCoreBtn* clicked, int32_t tag) { (owner->*action)(clicked, tag); };
}

}  // namespace

LyMapSettings* LyMapSettings::create() {
    auto* drawer = new (std::nothrow) LyMapSettings();
    if (drawer && drawer->init()) {
        drawer->autorelease();
        return drawer;
    }
    delete drawer;
    return nullptr;
}

// Looks a node up by name and checks its type. A missing name gives null silently, a node of
// another type gives null and an error in the log, so callers need just the null check.
template <class T>
T* LyMapSettings::member(const char* name) const {
    engine::Node* node = getByName(name);
    auto* typed = dynamic_cast<T*>(node);
    if (node != nullptr && typed == nullptr)
        engine::Log::format(engine::LogLevel::Error, kTag, "assertion: %s:%d: member \"%s\" is of another kind", __FILE__,
                            __LINE__, name);
    return typed;
}

void LyMapSettings::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    btnClose_ = member<QCoreBtn>("btnClose");
    btnMenu_ = member<QCoreBtn>("btnMenu");
    btnMusic_ = member<SoundBtn>("btnMusic");
    btnSound_ = member<SoundBtn>("btnSound");
    btnEvaluate_ = member<QCoreBtn>("btnEvaluate");
    btnExit_ = member<QCoreBtn>("btnExit");
    bind(btnClose_, this, &LyMapSettings::showOrCloseClick2);
    bind(btnMenu_, this, &LyMapSettings::showOrCloseClick);
    bind(btnMusic_, this, &LyMapSettings::onMusic);
    bind(btnSound_, this, &LyMapSettings::onSound);
    // Both switches are of the same class; this flag tells the music one from the sound-effect
    // one.
    if (btnMusic_) btnMusic_->setMusic(true);
    if (btnSound_) btnSound_->setMusic(false);
    // The casts give the list a single element type, as the two switches are declared with the
    // derived class.
    for (QCoreBtn* button : {btnClose_, static_cast<QCoreBtn*>(btnMusic_), static_cast<QCoreBtn*>(btnSound_)})
        if (button) button->ResetButton();
    if (btnEvaluate_) {
        bind(btnEvaluate_, this, &LyMapSettings::onEvaluate);
        btnEvaluate_->ingroPlayEffect();
    }
    if (btnExit_) {
        bind(btnExit_, this, &LyMapSettings::onExitGame);
        btnExit_->ingroPlayEffect();
    }
    if (btnClose_) btnClose_->ingroPlayEffect();
    if (btnMenu_) btnMenu_->ingroPlayEffect();
    setKeyboardEnabled(true);
}

void LyMapSettings::onEnter() {
    QCoreLayer::onEnter();
    iPlayAnim("Default Timeline");
}

// Sound and timeline are both chosen from the state before the flip: a closed drawer plays the
// opening sound and "in", and ends with open_ true. The quiet flag silences one call and is
// cleared here.
void LyMapSettings::showOrCloseLy() {
    const char* timeline = open_ ? "out" : "in";
    if (!quiet_) CtlAudioMgr::getInstance()->playEffect(open_ ? kCloseSound : kOpenSound);
    quiet_ = false;
    open_ = !open_;
    iPlayAnim(timeline);
}

void LyMapSettings::showOrCloseClick(QCoreBtn* button, int32_t) {
    // The button is reset ahead of the gate, so a refused click does not leave it in its pressed
    // look.
    if (button) button->ResetButton();
    if (!touchable_ || moving_) return;
    showOrCloseLy();
    // Holds off further clicks while the drawer moves: a second one after 0.1 s is dropped, one
    // after the 0.2 s timer has fired is taken.
    moving_ = true;
    scheduleOnce([this](float) { moving_ = false; }, kMovingSeconds, "reset_touchedKeyBack");
}

// Closing from the close button also plays the menu button's release animation, since that button
// was not the one clicked.
void LyMapSettings::showOrCloseClick2(QCoreBtn* button, int32_t tag) {
    showOrCloseClick(button, tag);
    if (btnMenu_) btnMenu_->iPlayAnim("release copy");
}

void LyMapSettings::onMusic(QCoreBtn* button, int32_t) {
    if (button) button->ResetButton();
}

void LyMapSettings::onSound(QCoreBtn* button, int32_t) {
    if (button) button->ResetButton();
}

void LyMapSettings::onEvaluate(QCoreBtn* button, int32_t) {
    if (button) button->ResetButton();
    engine::Node* parent = getParent();
    // A layer with this tag is already up, so nothing happens and the drawer stays as it is.
    if (parent != nullptr && parent->getChildByTag(kDialogTag) != nullptr) return;
    showOrCloseLy();
    engine::Layer* prompt = bus()->getLyRate();
    if (prompt != nullptr && parent != nullptr) parent->addChild(prompt, 0, kDialogTag);
}

void LyMapSettings::onExitGame(QCoreBtn* button, int32_t) {
    if (button) button->ResetButton();
    // The closing sound is played here directly, so the quiet flag keeps showOrCloseLy from adding
    // a second one.
    quiet_ = true;
    CtlAudioMgr::getInstance()->playEffect(kCloseSound);
    showOrCloseLy();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The dialog goes on the running scene, not on the drawer's parent as the rate prompt does, so
    // the tag is looked for there. The drawer has moved by this point even if a dialog is already
    // up.
    if (scene == nullptr || scene->getChildByTag(kDialogTag) != nullptr) return;
    if (engine::Layer* dialog = bus()->getLyExitGame()) scene->addChild(dialog, 0, kDialogTag);
}

LyMapSettingsLoader* LyMapSettingsLoader::create() {
    auto* loader = new (std::nothrow) LyMapSettingsLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* LyMapSettingsLoader::createNode(engine::Node*, engine::LayoutReader*) { return LyMapSettings::create(); }

}  // namespace building
