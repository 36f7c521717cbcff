/*
 * Slides the settings drawer in and out and carries out what its buttons ask for. Loading the
 * layout picks the menu button for the level or the map and ties each button to a method. Opening
 * and closing meet in one toggle that chooses timeline and sound from the current state; button
 * and back-key presses reach it through a short lock, while the rate and exit actions call it
 * directly. Leaving or replaying a level also sends a report built from the move counters and the
 * level globals.
 */
#include "Match3-Class/UI/LySettings.h"

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/LevelEndRecord.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "Match3-Class/UI/LyExitGame.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/LyPopupLevel.h"
#include "Match3-Class/UI/LyRate.h"
#include "Match3-Class/UI/LySettingsLoader.h"
#include "Match3-Class/UI/MySwitchBtn.h"
#include "Match3-Class/UI/MySwitchBtnLoader.h"
#include "engine/core/Director.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scene.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

namespace {
constexpr int kSoundGateMs = 100;
constexpr const char* kOpenSound = "sound_lysetting_open.mp3";
constexpr const char* kCloseSound = "sound_lysetting_close.mp3";
// End types handed to setLvEndType: 3 when the level is replayed from the drawer, 4 when the
// player goes back to the map.
constexpr int32_t kEndReplayed = 3;
constexpr int32_t kEndLeftToMap = 4;

void playSound(const char* file) { CtlAudioMgr::getInstance()->playEffect(file, kSoundGateMs); }
}  // namespace

LySettings* LySettings::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LySettings", LySettingsLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    library->registerNodeLoader("MySwitchBtn", MySwitchBtnLoader::create());
    // Uses readLayer, so callers have to be ready for null, unlike the popups here that load
    // through readLayerOrEmpty.
    return readLayer<LySettings>("lySettings", library, true);
}

bool LySettings::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    (void)(BIND_LAYOUT_MEMBER("btnClose", btnClose_) || BIND_LAYOUT_MEMBER("btnMenu1", btnMenu1_) ||
           BIND_LAYOUT_MEMBER("btnMenu2", btnMenu2_) || BIND_LAYOUT_MEMBER("btnSwitchMusic", btnSwitchMusic_) ||
           BIND_LAYOUT_MEMBER("btnSwitchSound", btnSwitchSound_) ||
           BIND_LAYOUT_MEMBER("btnBackToMap", btnBackToMap_) || BIND_LAYOUT_MEMBER("btnRetry", btnRetry_) ||
           BIND_LAYOUT_MEMBER("btnEvaluate", btnEvaluate_) || BIND_LAYOUT_MEMBER("btnExit", btnExit_));
    return true;
}

void LySettings::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Runs once, for the drawer itself; reports about its child nodes are passed over because
    // their buttons may not all be bound to members yet.
    if (node != this || layoutLoaded_) return;
    layoutLoaded_ = true;
    // Skips a button the layout does not have. The stored callback keeps a plain pointer to the
    // drawer, so a button must not be clicked after the drawer is gone.
    const auto bind = [this](QCoreBtn* button, void (LySettings::*action)(QCoreBtn*, int32_t)) {
        if (button) button->clickCallback = [this, action](QCoreBtn* pressed, int32_t tag) { (this->*action)(pressed, tag); };
    };
    bind(btnClose_, &LySettings::showOrCloseClick2);
    // Decided by whether a game layer exists at this moment, not by sceneType_, which may still
    // hold its default while the layout loads.
    const bool inLevel = M3GVar::_lyGame != nullptr;
    btnMenu_ = inLevel ? btnMenu1_ : btnMenu2_;
    if (QCoreBtn* hidden = inLevel ? btnMenu2_ : btnMenu1_) hidden->setVisible(false);
    bind(btnMenu_, &LySettings::showOrCloseClick);
    bind(btnSwitchMusic_, &LySettings::onMusic);
    bind(btnSwitchSound_, &LySettings::onSound);
    // MySwitchBtn::onEnter picks its first timeline from this flag, so it has to be set before the
    // switches enter the scene. Otherwise the music switch would show the sound setting.
    if (btnSwitchMusic_) btnSwitchMusic_->setMusic(true);
    if (btnSwitchSound_) btnSwitchSound_->setMusic(false);
    for (QCoreBtn* button : {btnClose_, static_cast<QCoreBtn*>(btnSwitchMusic_), static_cast<QCoreBtn*>(btnSwitchSound_)})
        if (button) button->ResetButton();
    const std::pair<QCoreBtn*, void (LySettings::*)(QCoreBtn*, int32_t)> optional[] = {
        {btnBackToMap_, &LySettings::onBackToMap},
        {btnRetry_, &LySettings::onRetry},
        {btnEvaluate_, &LySettings::onEvaluate},
        {btnExit_, &LySettings::onExitGame},
    };
    // These buttons differ between layouts, so each is bound and started only when it was found.
    for (const auto& [button, action] : optional) {
        if (!button) continue;
        bind(button, action);
        button->ingroPlayEffect();
    }
    if (btnBackToMap_) btnBackToMap_->ResetButton();
    if (btnRetry_) btnRetry_->ResetButton();
    if (btnClose_) btnClose_->ingroPlayEffect();
    if (btnMenu_) btnMenu_->ingroPlayEffect();
    setKeyboardEnabled(true);
}

void LySettings::onEnter() {
    QCoreLayer::onEnter();
    // Sets the resting pose for the scene type, so setSceneType has to be called before the drawer
    // enters the scene.
    iPlayAnim(sceneType_ != SCENE_TYPE_MAP ? "Default Timeline" : "Default Timeline2");
}

// Timeline and sound are both chosen from the state before the flip. A closed drawer in a level
// plays "in" with the opening sound and ends with open_ true; the next call plays "out" with the
// closing sound. On the map the names are "in2" and "out2", and opening also animates the evaluate
// button.
void LySettings::showOrCloseLy() {
    const char* timeline = nullptr;
    if (sceneType_ != SCENE_TYPE_MAP) {
        timeline = open_ ? "out" : "in";
    } else {
        timeline = open_ ? "out2" : "in2";
        if (!open_ && btnEvaluate_) btnEvaluate_->iPlayAnim("in");
    }
    if (!muteNext_) playSound(open_ ? kCloseSound : kOpenSound);
    open_ = !open_;
    // Muting lasts for one toggle, so a caller sets the flag again each time it wants silence.
    muteNext_ = false;
    iPlayAnim(timeline);
}

void LySettings::showOrCloseClick(QCoreBtn* button, int32_t) {
    if (button) button->ResetButton();
    // The button is reset before this test, so a refused press still leaves it usable.
    if (!canTouch_ || toggleLocked_) return;
    showOrCloseLy();
    toggleLocked_ = true;
    // Opens the lock again after 0.2 seconds. The timer belongs to the drawer, so the lambda
    // cannot outlive it.
    scheduleOnce([this](float) { toggleLocked_ = false; }, kToggleLock, "reset_touchedKeyBack");
}

void LySettings::showOrCloseClick2(QCoreBtn* button, int32_t tag) {
    showOrCloseClick(button, tag);
    // The drawer was toggled by a button other than the menu button, so the menu button's tag and
    // animation are changed here to follow.
    if (!btnMenu_) return;
    btnMenu_->changeTag();
    btnMenu_->iPlayAnim("release copy");
}

// The switch has already flipped the audio setting before it calls back, so resetting the button
// is all that remains; flipping here as well would undo the change. The same holds for onSound.
void LySettings::onMusic(QCoreBtn* button, int32_t) {
    if (button) button->ResetButton();
}

void LySettings::onSound(QCoreBtn* button, int32_t) {
    if (button) button->ResetButton();
}

// Static, so that the replay popup can call it without a drawer. The counters and the record are
// read once, which makes the statistics event and the replay upload describe the same moment. Both
// ways out upload with REPLAY_STATE_QUIT, since the level was not played to its end.
void LySettings::reportLevelEnd(bool replay) {
    CtlMoveLimit* moves = CtlMoveLimit::getInstance();
    const int32_t movesUsed = moves->getUseMoveLimit();
    const auto playTime = static_cast<int32_t>(moves->getPlayTime());
    const std::string record = LevelEndRecord::forReports();
    KestrowLevelStatistics* statistics = KestrowLevelStatistics::getInstance();
    if (replay) {
        statistics->statistics_levelReplay(M3GVar::_levelType, M3GVar::_lvId, 0, 0, record);
    } else {
        statistics->statistics_levelQuit(M3GVar::_levelType, M3GVar::_lvId, 0, 0, record);
    }
    statistics->statistics_uploadReplay(M3GVar::_levelType, M3GVar::_lvId, REPLAY_STATE_QUIT, record, movesUsed,
                                        playTime, 0, 0, 0, 0, 0, 0);
    building::CtlSdkEvent* events = building::CtlSdkEvent::getInstance();
    // The end type goes in before eventLevelEnd sends the event that belongs to it.
    events->setLvEndType(replay ? kEndReplayed : kEndLeftToMap);
    events->eventLevelEnd();
    events->eventLevelEvaluate1();
    events->eventLevelEvaluate2();
}

void LySettings::onBackToMap(QCoreBtn*, int32_t) {
    playSound(kCloseSound);
    if (LyGame* game = M3GVar::_lyGame) game->stopLoopAudio();
    // The report follows this call and still reads the move counters and the level globals, so
    // backToMap must leave those values in place.
    LyGame::backToMap();
    reportLevelEnd(false);
}

void LySettings::onRetry(QCoreBtn* button, int32_t) {
    // The toggle is quiet here because a popup is about to open over the drawer.
    muteNext_ = true;
    showOrCloseClick(nullptr, 0);
    if (button) button->ResetButton();
    LyGame* game = M3GVar::_lyGame;
    // One replay popup at a time: the tag on the game layer shows whether it is already up.
    if (!game || game->getChildByTag(kReplayPopupTag)) return;
    LyPopupLevel* popup = LyPopupLevel::Layer();
    if (!popup) return;
    // Reported when play is pressed, not when the popup opens, so closing the popup leaves the
    // level running with nothing sent. The lambda captures nothing and works even if the drawer
    // has gone.
    popup->setCallBack([] { reportLevelEnd(true); });
    game->addChild(popup, 0, kReplayPopupTag);
}

void LySettings::onEvaluate(QCoreBtn* button, int32_t) {
    engine::Node* parent = getParent();
    // Tested before the toggle, so a second press while the prompt is up neither moves the drawer
    // nor stacks another prompt.
    if (!parent || parent->getChildByTag(kPromptTag)) return;
    showOrCloseLy();
    if (LyRate* prompt = LyRate::Layer()) parent->addChild(prompt, 0, kPromptTag);
    if (button) button->ResetButton();
}

void LySettings::onExitGame(QCoreBtn* button, int32_t) {
    if (button) button->ResetButton();
    // The closing sound is played directly on the next line; muting the toggle keeps it from being
    // played twice, or from being the opening sound.
    muteNext_ = true;
    playSound(kCloseSound);
    showOrCloseLy();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildByTag(kPromptTag)) return;
    // Hangs on the running scene under the same tag as the rate prompt, so where the drawer's
    // parent is that scene, one of the two keeps the other from opening.
    if (LyExitGame* dialog = LyExitGame::Layer()) scene->addChild(dialog, 0, kPromptTag);
}
