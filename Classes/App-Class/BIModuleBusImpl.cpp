/*
 * Answers the house side's calls by passing them to the puzzle side's singletons and static
 * variables; the object keeps no state of its own. Opening a level is the exception to plain
 * forwarding: the level id and its data are put in place first, and only then is the popup or the
 * transition created.
 */
#include "App-Class/BIModuleBusImpl.h"

#include "App-Class/AppLoading.h"
#include "App-Class/AppPlatform.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/UI/LyExitGame.h"
#include "Match3-Class/UI/LyPopupLevel.h"
#include "Match3-Class/UI/LyRate.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

int BIModuleBusImpl::getUserGroup() { return M3GVar::_userGroup; }
int BIModuleBusImpl::getLevelType() { return M3GVar::_levelType; }
int BIModuleBusImpl::getMaxLevel() { return PlayerData::getInstance()->getMaxLevel(); }
int BIModuleBusImpl::getLevelFailCounter(int level) { return PlayerData::getInstance()->getLevelMes(level)->failCounter; }

// The id is stored before the level data is loaded, because the load takes its argument from it.
// The popup is created last, when both are in place.
engine::Layer* BIModuleBusImpl::getLyPopupLevel() {
    M3GVar::_lvId = PlayerData::getInstance()->getMaxLevel();
    CtlLevelData::getInstance()->initLvMesById(M3GVar::_lvId);
    return LyPopupLevel::Layer();
}
void BIModuleBusImpl::enterLyGame() {
    // The house side does not choose: it always enters the highest unlocked level.
    M3GVar::_lvId = PlayerData::getInstance()->getMaxLevel();
    // This runs before the checks below, so the current level changes even when no transition is
    // started.
    CtlLevelData::getInstance()->initLvMesById(M3GVar::_lvId);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The tag given to addChild is what this lookup finds on a second call, so a repeated tap adds
    // no second transition.
    if (scene == nullptr || scene->getChildByTag(AppLoading::kTransitionTag) != nullptr) return;
    if (AppLoading* loading = AppLoading::Layer(RES_LOAD_TYPE_LEVEL)) scene->addChild(loading, 0, AppLoading::kTransitionTag);
}

bool BIModuleBusImpl::getMusicEnabled() { return CtlAudioMgr::getInstance()->getMusicEnabled(); }
void BIModuleBusImpl::setMusicEnabled(bool enabled) { CtlAudioMgr::getInstance()->setMusicEnabled(enabled); }
bool BIModuleBusImpl::getSoundEnabled() { return CtlAudioMgr::getInstance()->getSoundEnabled(); }
void BIModuleBusImpl::setSoundEnabled(bool enabled) { CtlAudioMgr::getInstance()->setSoundEnabled(enabled); }

engine::Layer* BIModuleBusImpl::getLyExitGame() { return LyExitGame::Layer(); }
engine::Layer* BIModuleBusImpl::getLyRate() { return LyRate::Layer(); }
void BIModuleBusImpl::reportLog(const std::string& text) { AppPlatform::getInstance()->reportLog(text); }
