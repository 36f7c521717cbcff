/*
 * Runs the popup shown before a level, from reading its layout to the hand-over into the level
 * transition. A play press passes three gates in order: no transition may be running, the press is
 * counted for players far enough along, and the rate prompt may take the press over. What gets
 * through runs the stored callback, preloads ads and adds the loading layer to the running scene.
 * That layer's tag is what the first gate looks for, so the tag links one press to the next.
 */
#include "Match3-Class/UI/LyPopupLevel.h"

#include <new>

#include "App-Class/AppLoading.h"
#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"
#include "Match3-Class/UI/EndOfLevelAd.h"
#include "Match3-Class/UI/IG_BoostGiftEggLoader.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "Match3-Class/UI/LyPopupLevelLoader.h"
#include "Match3-Class/UI/LyRate.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

namespace {
constexpr int kSoundGateMs = 100;
constexpr int32_t kFirstCountedLevel = 6;
constexpr int32_t kXingType = 2;
constexpr int32_t kEntryShortOfStars = 0;

engine::Node* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// No running scene also counts as a transition, so a play press is dropped when there would be
// nothing to attach the loading layer or the prompt to.
bool levelTransitionRuns() {
    engine::Node* scene = runningScene();
    return !scene || scene->getChildByTag(AppLoading::kTransitionTag);
}

// Stays silent unless the level was entered with entry 0, so callers may report each ending
// without checking how the popup came up.
void reportTaskBoard(building::BoardEndType endType) {
    building::CtlSdkEvent* events = building::CtlSdkEvent::getInstance();
    if (events->getLvEntry() == kEntryShortOfStars) events->eventTaskBoard(endType);
}

}  // namespace

LyPopupLevel* LyPopupLevel::create() {
    auto* popup = new (std::nothrow) LyPopupLevel();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

LyPopupLevel* LyPopupLevel::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LyPopupLevel", LyPopupLevelLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    library->registerNodeLoader("IG_BoostGiftEgg", IG_BoostGiftEggLoader::create());
    return readLayerOrEmpty<LyPopupLevel>("lyPopupLevel", library, "LyPopupLevel");
}

void LyPopupLevel::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (!takeLayoutLoaded(node)) return;
    bindButtons();
}

void LyPopupLevel::onEnter() {
    QCoreLayer::onEnter();
    // Plays the plain intro on each entry, since type 1 is not kXingType; a caller that wants the
    // "xing" intro has to call setLyType(2) after the popup has entered the scene.
    setLyType(1);
}

void LyPopupLevel::setLyType(int32_t type) { playIntro(type == kXingType ? "xing" : ""); }

void LyPopupLevel::onPlayClick(QCoreBtn*, int32_t) {
    if (levelTransitionRuns()) return;
    // Counted before offerRatePrompt compares, so the press that lifts the count from 9 to 10 is
    // the one that can open the prompt. The next press makes it 11 and goes straight to the level.
    if (PlayerData::getInstance()->getMaxLevel() >= kFirstCountedLevel) ++M3GVar::_rateCount;
    if (offerRatePrompt()) return;
    startLevel();
}

bool LyPopupLevel::offerRatePrompt() {
    if (PlayerData::getInstance()->isRateGame() || M3GVar::_rateCount != kRatePromptPress) return false;
    LyRate* prompt = LyRate::Layer();
    // When the prompt cannot be created, the press falls through to startLevel instead of being
    // lost.
    if (!prompt) return false;
    // The close callback holds its own reference, so the button outlives the popup if the popup
    // goes first; ResetButton then still has an object to work on.
    engine::RefPtr<QCoreBtn> play(btnPlay_);
    prompt->registerCloseCallBack([play] {
        if (play) play->ResetButton();
    });
    runningScene()->addChild(prompt);
    return true;
}

void LyPopupLevel::startLevel() {
    if (playCallback_) {
        // Calls a copy, because the callback may replace playCallback_ through setCallBack while
        // it is running.
        const std::function<void()> callback = playCallback_;
        callback();
    }
    EndOfLevelAd::preloadNext();
    ad::AdUtils::shared()->video->preload("Video1", nullptr);
    CtlAudioMgr::getInstance()->playEffect("sound_window_play.mp3", kSoundGateMs);
    reportTaskBoard(building::BOARD_END_TYPE_PLAY);
    if (AppLoading* loading = AppLoading::Layer(RES_LOAD_TYPE_LEVEL)) {
        // The tag makes levelTransitionRuns answer true from here on, which blocks a second press.
        runningScene()->addChild(loading, 0, AppLoading::kTransitionTag);
    }
}

void LyPopupLevel::onCloseClick(QCoreLayer*, int32_t) {
    reportTaskBoard(building::BOARD_END_TYPE_CLOSE);
    removeFromParent();
}

void LyPopupLevel::onKeyBack() { onCloseClick(nullptr, 0); }
