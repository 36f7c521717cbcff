/*
 * Runs the leave-the-game dialog from layout reading to its two answers. Layer() registers the
 * needed loaders and reads the layout, which binds the members and then wires the buttons in
 * onNodeLoaded. Entering the scene sets the text, plays the opening animation and starts the timer
 * for the ad. Members may stay null, so each is tested before use.
 */
#include "Match3-Class/UI/LyExitGame.h"

#include <new>

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/LocalizationStr.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "Match3-Class/UI/LyExitGameLoader.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

namespace {
constexpr int kSoundGateMs = 100;
constexpr const char* kAdPage = "Before";
}  // namespace

LyExitGame* LyExitGame::create() {
    auto* dialog = new (std::nothrow) LyExitGame();
    // A dialog whose init fails has not been autoreleased yet, so it is deleted directly.
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

LyExitGame* LyExitGame::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LyExitGame", LyExitGameLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    return readLayerOrEmpty<LyExitGame>("lyExitGame", library, "LyExitGame");
}

bool LyExitGame::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    // The base class goes first and can stop the binding. Below, the chain ends at the first
    // matching name, and its result is dropped because an unknown name is no error.
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    (void)(BIND_LAYOUT_MEMBER("btnClose", btnClose_) || BIND_LAYOUT_MEMBER("btnExitGame", btnExitGame_) ||
           BIND_LAYOUT_MEMBER("lb_tip2", lbTip2_));
    return true;
}

void LyExitGame::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Calls for other nodes are ignored, and the flag makes the wiring happen once.
    // readLayerOrEmpty reads the same flag to decide whether it must call this itself.
    if (node != this || layoutLoaded_) return;
    layoutLoaded_ = true;
    if (btnExitGame_) {
        btnExitGame_->ingroPlayEffect();
        btnExitGame_->clickCallback = [this](QCoreBtn* button, int32_t tag) { onExitGame(button, tag); };
    }
    if (btnClose_) {
        btnClose_->ingroPlayEffect();
        btnClose_->clickCallback = [this](QCoreBtn* button, int32_t tag) { onClose(button, tag); };
    }
    setKeyboardEnabled(true);
}

void LyExitGame::onEnter() {
    QCoreLayer::onEnter();
    setLocalZOrder(kZOrder);
    if (lbTip2_) lbTip2_->setString(LocalizationStr::getInstance()->getString("exitgame_tip2"));
    iPlayAnim("in");
    // The timer callback captures nothing from the dialog, and neither does the inner one that
    // preloads the page again, so that one may run after the dialog is gone.
    scheduleOnce(
        [](float) {
            ad::AdUtils::shared()->interstitial->show(kAdPage, [] { ad::AdUtils::shared()->interstitial->preload(kAdPage); });
        },
        kAdDelay, "LyExitGame_onEnter");
}

void LyExitGame::onExitGame(QCoreBtn*, int32_t) {
    CtlAudioMgr::getInstance()->playEffect("sound_game_targetTip_start.mp3", kSoundGateMs);
    engine::Director::getInstance()->end();
}

void LyExitGame::onClose(QCoreBtn*, int32_t) {
    CtlAudioMgr::getInstance()->playEffect("sound_lysetting_close.mp3", kSoundGateMs);
    // Must stay the last statement: leaving the parent can free the dialog.
    removeFromParent();
}
