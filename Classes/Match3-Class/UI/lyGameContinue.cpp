/*
 * Offers the player a video to go on with the level, and otherwise hands over to the lose flow.
 * Button clicks, the end of the intro and the ad's callbacks all lead to onRewarded or onClose,
 * where decided_ lets only the first one act. While an ad is pending, videoRequested_ also holds
 * off the timeout and a second request.
 */
#include "Match3-Class/UI/lyGameContinue.h"

#include <new>

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/lyGameContinueLoader.h"
#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

namespace {
constexpr const char* kVideoPage = "Video1";
constexpr int32_t kFewMoves = 4;
}  // namespace

lyGameContinue::lyGameContinue() { building::CtlSdkEvent::getInstance()->lyContinueTimeSt(); }

// Runs for a dialog whose init failed as well, since create deletes it, so these events follow
// every construction.
lyGameContinue::~lyGameContinue() {
    building::CtlSdkEvent* events = building::CtlSdkEvent::getInstance();
    events->eventLevelEnd();
    events->lyContinueTimeEt();
}

lyGameContinue* lyGameContinue::create() {
    auto* dialog = new (std::nothrow) lyGameContinue();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

lyGameContinue* lyGameContinue::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("lyGameContinue", lyGameContinueLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    return readLayerOrEmpty<lyGameContinue>("lyGameContinue", library, "lyGameContinue");
}

bool lyGameContinue::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    (void)(BIND_LAYOUT_MEMBER("btnRetry", btnRetry_) || BIND_LAYOUT_MEMBER("btnClose", btnClose_) ||
           BIND_LAYOUT_MEMBER("shouzi", shouzi_));
    return true;
}

void lyGameContinue::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Other nodes pass through here too; the flag keeps the buttons from being wired twice.
    if (node != this || layoutLoaded_) return;
    layoutLoaded_ = true;
    if (btnRetry_) btnRetry_->clickCallback = [this](QCoreBtn* button, int32_t tag) { onRetry(button, tag); };
    if (btnClose_) btnClose_->clickCallback = [this](QCoreBtn* button, int32_t tag) { onClose(button, tag); };
    setKeyboardEnabled(true);
}

void lyGameContinue::onEnter() {
    QCoreLayer::onEnter();
    // The offer times out when its intro has run its full length.
    iPlayAnim("in", [this](float) {
        // Once a video is requested, the intro's end no longer decides; the ad's callbacks do.
        if (!videoRequested_) onClose(nullptr, 0);
    }, "lyGameContinue_onEnter");
    if (shouzi_) shouzi_->iPlayAnim("Default Timeline");
}

void lyGameContinue::onExit() {
    // Leaving the scene by any route settles the offer, so an ad callback that comes later neither
    // rewards nor shows the lose flow.
    decided_ = true;
    QCoreLayer::onExit();
}

void lyGameContinue::onRetry(QCoreBtn*, int32_t) {
    if (videoRequested_ || decided_) return;
    // Set before the ad starts, so an intro that ends during the video finds it. It is not reset
    // here, so a dialog asks for one video at most.
    videoRequested_ = true;
    // The ad may report after the dialog has gone; the held reference keeps the checks valid.
    engine::RefPtr<lyGameContinue> self(this);
    ad::AdUtils::shared()->video->showVideo(
        kVideoPage, [self] { self->onRewarded(); }, [self] { self->onClose(nullptr, 0); });
}

void lyGameContinue::onRewarded() {
    if (decided_) return;
    decided_ = true;
    building::CtlSdkEvent::getInstance()->resurgeByVideo();
    CtlGameLose::getInstance()->resetPopLoseLy();
    if (M3GVar::_lyGame) M3GVar::_lyGame->enableSetting(true);
    CtlMoveLimit* moves = CtlMoveLimit::getInstance();
    // With 4 moves left addMoveLimit is called; with 5 the player goes on with those.
    if (moves->getMoveLimit() <= kFewMoves) moves->addMoveLimit();
    removeFromParent();
}

void lyGameContinue::onClose(QCoreBtn*, int32_t) {
    if (decided_) return;
    decided_ = true;
    CtlGameLose::getInstance()->showGameLose(loseType_);
    // Kept last: removal drops the parent's reference, and on the timeout path none is held here,
    // so members must not be touched afterwards.
    removeFromParent();
}
