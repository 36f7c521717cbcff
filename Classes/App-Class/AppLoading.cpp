/*
 * Covers a change between the house map and a level with an animation. onEnter plays "in"; when it
 * ends, the old layer is removed, and a frame later the new one is built and added under the same
 * tag. Then "out" plays, the enter events are sent, the music of the new screen starts and the
 * node removes itself. playThen links the steps by timers on this node, so it must stay in the
 * scene until the end.
 */
#include "App-Class/AppLoading.h"

#include <new>

#include "Building-Class/Common/Utils/BILaunchResourceMgr.h"
#include "Building-Class/Map/BIBuildingMgr.h"
#include "Building-Class/Map/BILyMap.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/LaunchResourceMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kOutDelay = 1.0f / 30.0f;
constexpr float kRemoveDelay = 1.0f / 30.0f;

engine::Node* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

}  // namespace

AppLoading* AppLoading::Layer(ResLoadType type) {
    auto* node = new (std::nothrow) AppLoading();
    if (!node || !node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    node->setResType(type);
    return node;
}

void AppLoading::onEnter() {
    engine::Node::onEnter();
    // Lifts the node above the layers it swaps, which are added at 0.
    setLocalZOrder(999);
    if (engine::Node* parent = getParent()) {
        const engine::Size size = parent->getContentSize();
        setPosition(size.width / 2, size.height / 2);
    }
    if (!loadingAnim_) {
        loadingAnim_ = QCoreSpine::createWithBinaryFile("s_appLoading.skel", "s_appLoading.atlas", 1.0f);
        if (loadingAnim_) addChild(loadingAnim_);
    }
    playThen("in", 0, "AppLoading_in", &AppLoading::onInEnded);
    CtlAudioMgr::getInstance()->stopBackgroundMusic();
}

void AppLoading::playThen(const char* animation, float delay, const char* key, void (AppLoading::*then)()) {
    float length = 0;
    if (loadingAnim_) {
        length = loadingAnim_->getAnimDuration(animation);
        loadingAnim_->playSpineAnim(animation, nullptr, false, false, delay, true);
    }
    scheduleOnce([this, then](float) { (this->*then)(); }, delay + length, key);
}

void AppLoading::onInEnded() {
    if (engine::Node* scene = runningScene()) {
        // Frees the old layer before the new one is built, so the two never share the tag.
        if (scene->getChildByTag(kLayerTag)) scene->removeChildByTag(kLayerTag, true);
    }
    scheduleOnce(
        [this](float) {
            // Every screen change lets the pools top up and trim, before the new screen takes nodes.
            CtlGamePool::getInstance()->checkPool();
            onLoadEnd();
        },
        kFrame, "AppLoading_onEnter");
}

void AppLoading::onLoadEnd() {
    engine::Node* layer = nullptr;
    if (resType_ == RES_LOAD_TYPE_LEVEL) {
        LaunchResourceMgr::getInstance()->loadResources();  // does its work on the first call only
        CtlAudioMgr::getInstance()->preLoadAudioLevel();
        layer = LyGame::Layer();
    } else {
        building::LaunchResourceMgr::getInstance()->loadResources();  // once per process
        layer = building::BuildingMgr::getInstance()->enterMap(building::MAP_IDX_1);
    }
    // If no layer could be made, nothing is added, but "out" still plays and the cover goes away.
    if (layer) {
        if (engine::Node* scene = runningScene()) scene->addChild(layer, 0, kLayerTag);
    }
    playThen("out", kOutDelay, "AppLoading_out", &AppLoading::onOutEnded);
}

void AppLoading::onOutEnded() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchCustomEvent("EVENT_ENTER_GAME", nullptr);
    dispatcher->dispatchCustomEvent("EVENT_ENTER_MAP", nullptr);
    const char* music = resType_ == RES_LOAD_TYPE_LEVEL ? "sound_game_musicIn.mp3" : "sound_game_musicOut.mp3";
    CtlAudioMgr::getInstance()->playBackgroundMusic(music, AUDIO_BGM_FADE_IN, true);
    // The last step, since removal may destroy this node and end its timers.
    scheduleOnce([this](float) { removeFromParent(); }, kRemoveDelay, "removeFromParent");
}
