/*
 * A hit lowers data_ first, then starts the step animation, a delayed goal check and a busy spell
 * for the cell from the new value. The piece is not removed: its cell goes back to
 * GRID_STATE_STAND.
 */
#include "Match3-Class/Candy/GameCandyFire.h"

#include <string>

#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGridMap.h"

GameCandyFire::GameCandyFire() = default;

void GameCandyFire::initUI() {
    skeleton_ = QCoreSpine::createWithBinaryFile("s_candy_29.skel", "s_candy_29.atlas", 1);
    if (skeleton_ == nullptr) return;
    addChild(skeleton_);
    skeleton_->setAnimation(0, "fire_" + std::to_string(data_), true);
}

void GameCandyFire::playStep(const std::string& step, const char* key) {
    if (skeleton_ == nullptr) return;
    skeleton_->setAnimation(0, step, false);
    // The loop is named when the timer fires, from data_ at that moment: a hit at 3 plays
    // "fire_3_2", then loops "fire_2".
    scheduleOnce([this](float) {
        if (skeleton_) skeleton_->setAnimation(0, "fire_" + std::to_string(data_), true);
    }, skeleton_->getTimeLineDuration(step), key);
}

void GameCandyFire::playInAni(float delay) {
    GameCandy::playInAni(delay);
    // A fire that starts with one flame enters through the step from two flames to one.
    if (data_ == 1) playStep("fire_2_1", "candy_fire_playAni_1");
}

bool GameCandyFire::canBeatByX() { return data_ > 0; }

int32_t GameCandyFire::getMyBeatScore() { return 0; }

void GameCandyFire::beatSelf() {
    // At 0 a hit ends here, so the goal check is not scheduled again.
    if (data_ <= 0) return;
    const int32_t before = data_;
    --data_;
    playStep("fire_" + std::to_string(before) + "_" + std::to_string(data_), "GameCandyFire_0_1_End");
    scheduleOnce([this](float) {
        // With flames left the check does nothing.
        if (data_ == 0) CtlWinCondition::getInstance()->checkCandyCondition(this, true);
    }, 1.0f / 3.0f, "GameCandyFire_checkCol");
    if (data_ == 0) particles_.clear();
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_29_LIST.at(0), 100);
    CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_BUSY);
    scheduleOnce([this](float) {
        if (!ignoreChangeState_) CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND);
    }, kDeadDelay, kDeadKey);
}
