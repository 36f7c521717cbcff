/*
 * Drives the end of a lost attempt in three stages tied to the dialog's life. Loading the layout
 * reports the loss and counts it, entering the scene plays the intro and shows the ad, and
 * destruction sends the level-end events. In between, the player either retries, which lays a
 * loading transition over the running scene, or returns to the map. The level is identified
 * throughout by the globals in M3GVar, so these must still describe the lost level while the
 * dialog loads.
 */
#include "Match3-Class/UI/LyGameLose.h"

#include <new>

#include "App-Class/AppLoading.h"
#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/LevelEndRecord.h"
#include "Match3-Class/UI/EndOfLevelAd.h"
#include "Match3-Class/UI/IG_BoostGiftEggLoader.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/LyGameLoseLoader.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

namespace {
constexpr int kSoundGateMs = 100;
}

LyGameLose* LyGameLose::create() {
    auto* dialog = new (std::nothrow) LyGameLose();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

// The loaders are registered before the read, because the layout names its node classes as strings
// and each needs its loader to be built.
LyGameLose* LyGameLose::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LyGameLose", LyGameLoseLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    library->registerNodeLoader("IG_BoostGiftEgg", IG_BoostGiftEggLoader::create());
    return readLayerOrEmpty<LyGameLose>("lyGameLose", library, "LyGameLose");
}

// Sending the events on destruction covers retry, close and the back key alike, with no call
// needed in those handlers.
LyGameLose::~LyGameLose() {
    building::CtlSdkEvent* events = building::CtlSdkEvent::getInstance();
    events->eventLevelEnd();
    events->eventLevelEvaluate1();
    events->eventLevelEvaluate2();
}

void LyGameLose::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // The reports and the fail counter below must run once per dialog, so they wait until
    // takeLayoutLoaded accepts the node.
    if (!takeLayoutLoaded(node)) return;
    reportLoss();
    CtlAudioMgr* audio = CtlAudioMgr::getInstance();
    audio->stopBackgroundMusic();
    audio->playEffect("sound_game_lose.mp3", kSoundGateMs);
    countFailure();
    bindButtons();
}

void LyGameLose::reportLoss() {
    // Taking the record stops the recording, so the moves and the time are read first.
    CtlMoveLimit* moves = CtlMoveLimit::getInstance();
    const int32_t movesUsed = moves->getUseMoveLimit();
    const auto playTime = static_cast<int32_t>(moves->getPlayTime());
    const std::string record = LevelEndRecord::forReports();
    KestrowLevelStatistics* statistics = KestrowLevelStatistics::getInstance();
    statistics->statistics_levelFail(M3GVar::_levelType, M3GVar::_lvId, 0, 0, record);
    statistics->statistics_uploadReplay(M3GVar::_levelType, M3GVar::_lvId, REPLAY_STATE_LOSE, record, movesUsed,
                                        playTime, 0, 0, 0, 0, 0, 0);
}

void LyGameLose::countFailure() {
    PlayerData* player = PlayerData::getInstance();
    PlayLvMes* record = player->getLevelMes(M3GVar::_lvId);
    // A level without a record is not counted and nothing is saved.
    if (!record) return;
    ++record->failCounter;
    player->saveLevelMes(M3GVar::_lvId);
}

void LyGameLose::onEnter() {
    QCoreLayer::onEnter();
    playIntro("");
    EndOfLevelAd::show();
}

void LyGameLose::onPlayClick(QCoreBtn*, int32_t) {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    // The loading layer added below carries this tag, so a second press during the transition
    // finds it and stops here. If no loading layer could be created, nothing is tagged and the
    // next press tries again.
    if (!scene || scene->getChildByTag(LyGame::kTransitionTag)) return;
    EndOfLevelAd::preloadNext();
    ad::AdUtils::shared()->video->preload("Video1", nullptr);
    CtlAudioMgr::getInstance()->playEffect("sound_window_play.mp3", kSoundGateMs);
    if (AppLoading* loading = AppLoading::Layer(RES_LOAD_TYPE_LEVEL)) scene->addChild(loading, 0, LyGame::kTransitionTag);
}

void LyGameLose::onCloseClick(QCoreLayer*, int32_t) { LyGame::backToMap(); }

// The null button is fine because onCloseClick uses neither argument.
void LyGameLose::onKeyBack() { onCloseClick(nullptr, 0); }
