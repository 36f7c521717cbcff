/*
 * Asks the player for a rating and passes the answer to the platform layer. Loading the layout
 * binds three buttons: two answers that record the rating and leave the prompt up, and a close
 * button that shares its path with the back key. Closing first runs the callback of whoever opened
 * the prompt, then takes the prompt out of its parent, so that callback is how the opener learns
 * it may go on.
 */
#include "Match3-Class/UI/LyRate.h"

#include <new>

#include "App-Class/AppPlatform.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/LocalizationStr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "Match3-Class/UI/LyRateLoader.h"
#include "engine/assets/DeploymentSettings.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"

namespace {
constexpr int kSoundGateMs = 100;
constexpr float kSoundDelay = 0.76666665f;

// The address the player's feedback goes to ("levelScene" section of the deployment settings).
std::string feedbackAddress() {
    return engine::DeploymentSettings::getInstance().getText("levelScene", "feedbackAddress", "");
}

}  // namespace

LyRate* LyRate::create() {
    auto* prompt = new (std::nothrow) LyRate();
    if (prompt && prompt->init()) {
        prompt->autorelease();
        return prompt;
    }
    delete prompt;
    return nullptr;
}

LyRate* LyRate::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LyRate", LyRateLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    return readLayerOrEmpty<LyRate>("lyRate", library, "LyRate");
}

// The base class goes first and can end the assignment with false. After that the answer is true
// even for a name that matches none of the four members, and the chain of || stops at the first
// name that binds.
bool LyRate::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    (void)(BIND_LAYOUT_MEMBER("lb_content", lbContent_) || BIND_LAYOUT_MEMBER("btnClose", btnClose_) ||
           BIND_LAYOUT_MEMBER("btnOk", btnOk_) || BIND_LAYOUT_MEMBER("btnNo", btnNo_));
    return true;
}

// Accepts each custom property without storing it.
bool LyRate::onAssignLayoutCustomProperty(engine::Ref*, const std::string&, const engine::Value&) { return true; }

void LyRate::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // The loader reports child nodes here too, so the node is compared with this; the flag keeps a
    // second report from binding the buttons again.
    if (node != this || layoutLoaded_) return;
    layoutLoaded_ = true;
    setKeyboardEnabled(true);
    if (btnClose_) btnClose_->clickCallback = [this](QCoreBtn*, int32_t) { closeLayer(); };
    if (btnOk_) btnOk_->clickCallback = [this](QCoreBtn* button, int32_t tag) { onRate(button, tag); };
    if (btnNo_) btnNo_->clickCallback = [this](QCoreBtn* button, int32_t tag) { onFeedback(button, tag); };
}

void LyRate::onEnter() {
    QCoreLayer::onEnter();
    if (lbContent_) lbContent_->setString(LocalizationStr::getInstance()->getString("rate_content"));
    // Scheduled on the prompt under its own key, about 0.77 seconds after entering. The lambda
    // captures nothing, so it does not depend on the prompt's members.
    scheduleOnce([](float) { CtlAudioMgr::getInstance()->playEffect("sound_lyRate.mp3", kSoundGateMs); }, kSoundDelay,
                 "LyRate_playIn");
}

void LyRate::onRate(QCoreBtn* button, int32_t) {
    if (button) button->ResetButton();
    AppPlatform::getInstance()->appStoreRate();
    // Recorded as soon as the dialog has been asked for, whatever the player does in it;
    // LyPopupLevel::offerRatePrompt reads this record and stops offering the prompt.
    PlayerData::getInstance()->rateGame();
}

void LyRate::onFeedback(QCoreBtn* button, int32_t) {
    if (button) button->ResetButton();
    AppPlatform::getInstance()->sendMail(feedbackAddress(), "feedback", "");
    PlayerData::getInstance()->rateGame();
}

void LyRate::closeLayer() {
    // The callback may drop the last other reference to the prompt.
    engine::RefPtr<LyRate> self(this);
    if (closeCallback_) {
        // The copy stays valid if the callback registers another one while it runs.
        const std::function<void()> callback = closeCallback_;
        callback();
    }
    removeFromParent();
}

void LyRate::onKeyBack() {
    // A back press that was already handled is ignored, so repeated presses do not run the close
    // callback again.
    if (!isBackKeyHandled()) closeLayer();
}
