/*
 * Shows the current tasks as rows beside the day's progress, and plays what changed since the last
 * opening. On first entry onEnter draws the old day values, clears the task tip and builds the
 * rows; the end of the "in" animation then calls playEntrance. That plays the placed rows'
 * changes, slides the unfinished rows into their final places, brings in the new ones and runs the
 * day bar. placedRows_ holds rows already shown before, while activeRows_ and the parallel
 * newRows_ cover unfinished tasks, so one row can be in both.
 */
#include "Building-Class/Task/BILyTask.h"

#include <algorithm>
#include <new>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/Utils/BILocalizationStr.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Common/Utils/BIUIUtil.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Building-Class/Task/BICtlTaskTrigger.h"
#include "Building-Class/Task/BIIG_Task.h"
#include "Building-Class/Task/BILyTaskLoader.h"
#include "Match3-Class/Common/Utils/PercentageIncrease.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace building {
namespace {

// Once this task is finished, showDay shows the day as complete whatever the saved progress is.
constexpr const char* kLastDayTask = "m1_task_d8";

}  // namespace

LyTask* LyTask::create() {
    auto* board = new (std::nothrow) LyTask();
    if (board && board->init()) {
        board->autorelease();
        return board;
    }
    delete board;
    return nullptr;
}

LyTask* LyTask::Layer() {
    engine::NodeLoaderLibrary* library = QCoreLayer::createLoaderLibrary();
    library->registerNodeLoader("LyTask", LyTaskLoader::create());
    LyTask* board = readLayer<LyTask>(kLayout, library, true);
    if (board != nullptr) board->setName(kLayout);
    return board;
}

void LyTask::bindMembers() {
    btnClose_ = boundMember<QCoreBtn>("btnClose", __FILE__, __func__, __LINE__);
    spBg_ = boundMember<engine::Sprite>("spBg", __FILE__, __func__, __LINE__);
    ndDay_ = getByName("nd_day");
    ndDayUnfinished_ = getByName("nd_day_unfinished");
    ndDayFinished_ = getByName("nd_day_finished");
    lbDayFinished_ = boundMember<engine::Label>("lb_day_finished", __FILE__, __func__, __LINE__);
    spProcess_ = boundMember<engine::Sprite>("sp_process", __FILE__, __func__, __LINE__);
    lbDay_ = boundMember<engine::Label>("lb_day", __FILE__, __func__, __LINE__);
    lbProcess_ = boundMember<engine::Label>("lb_process", __FILE__, __func__, __LINE__);
}

void LyTask::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (node != this) return;
    bindMembers();
    // The rows' confirm buttons use this lock too, so it is opened even when the layout has no
    // close button.
    btnCanClick_ = true;
    if (btnClose_ == nullptr) return;
    btnClose_->clickCallback = [this](QCoreBtn*, int32_t) {
        if (!btnCanClick_) return;
        CtlSdkEvent::getInstance()->eventTaskBoard(BOARD_END_TYPE_BOARD_CLOSE);
        btnCanClick_ = false;
        closeLayer();
    };
}

engine::Vec2 LyTask::getPositionByIdx(int32_t index) const {
    const float width = spBg_ == nullptr ? 0 : spBg_->getContentSize().width;
    // Rows hang 135 apart from the top: index 0 is at y 480 and index 2 at 210. x is the middle of
    // the background, or 0 without one.
    return {width / 2, static_cast<float>(480 - 135 * index)};
}

void LyTask::setTouchEnable(bool enable) {
    // Touches are blocked by lifting this node over the siblings with a lower order, not by
    // switching off each button.
    if (engine::Node* cover = getByName("bgButton")) cover->setLocalZOrder(enable ? -1 : 999);
}

void LyTask::closeLayer() {
    // Covered first, so that nothing can be pressed while "out" plays.
    setTouchEnable(false);
    iPlayAnimOnce("out");
}

void LyTask::onEnter() {
    QCoreLayer::onEnter();
    if (opened_) return;  // the board opens once; moving it does not build its rows again
    opened_ = true;
    showDay();
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setBoolForKey(CtlTaskTrigger::kTaskTipKey, false);
    store.flush();
    buildRows();
    iPlayAnim("in", [this](float) { playEntrance(); }, kEnterKey);
}

void LyTask::showDay() {
    PlayerData* player = PlayerData::getInstance();
    // The old value is drawn on purpose of the later step: runDayProgress animates from it to the
    // new one.
    const int32_t old = player->getDayExpOld();
    if (lbDay_ != nullptr)
        lbDay_->setString(LocalizationStr::getInstance()->getString("day_desc") + " " + std::to_string(player->getCurDay()));
    if (lbProcess_ != nullptr) lbProcess_->setString(std::to_string(old));
    if (spProcess_ != nullptr) {
        common::s_progress_args args;
        // The midpoint at the left edge and a change rate on x alone make the bar grow from left
        // to right.
        args.midpointX = 0;
        args.midpointY = 0.5f;
        args.barChangeRateX = 1;
        args.barChangeRateY = 0;
        args.type = 1;
        progress_ = UIUtil::createProgressTimeFromSprite(spProcess_, args);
        if (progress_ != nullptr) progress_->setPercentage(static_cast<float>(old));
    }
    // Judged by the old value, so a day that fills up during this opening still shows its bar
    // running, unless the last task is finished.
    const bool complete = old >= PlayerData::kMaxDayExp || player->getTaskData(kLastDayTask).finish != 0;
    if (ndDayUnfinished_ != nullptr) ndDayUnfinished_->setVisible(!complete);
    if (complete) {
        if (lbDayFinished_ != nullptr) lbDayFinished_->setString(LocalizationStr::getInstance()->getString("day_complete_desc"));
    }
    if (ndDayFinished_ != nullptr) ndDayFinished_->setVisible(complete);
    if (ndDay_ != nullptr) ndDay_->setVisible(true);
}

// Names the task table does not hold get no row (and stay out of the saved list).
void LyTask::buildRows() {
    PlayerData* player = PlayerData::getInstance();
    // Row positions are computed from the background's width, so the rows belong inside it.
    engine::Node* holder = spBg_ != nullptr ? static_cast<engine::Node*>(spBg_) : this;
    std::vector<std::string> stillCurrent;
    for (const std::string& name : player->getCurTasks()) {
        IG_Task* row = IG_Task::Layer();
        if (row == nullptr) {
            // The name stays in the saved list, so a layout that cannot be read does not lose the
            // player's task.
            stillCurrent.push_back(name);
            continue;
        }
        // Name and board are set before addChild, because entering the scene runs the row's
        // onEnter, which looks the task up by name.
        row->setTaskName(name);
        row->setLyTask(this);
        holder->addChild(row);
        const s_play_task_data progress = player->getTaskData(name);
        // Take A finished in state 4, B in state 1 and C in state 0. A and B are placed at 0 and
        // 1, B and C become active, and only B and C are saved. playEntrance later moves B to 0
        // and shows C at 1.
        if (progress.animState != 0) {
            const auto index = static_cast<int32_t>(placedRows_.size());
            row->setLyTaskIdx(index);
            row->setPosition(getPositionByIdx(index));
            placedRows_.emplace_back(row);
        }
        if (progress.finish == 0) {
            activeRows_.emplace_back(row);
            newRows_.push_back(progress.animState == 0);
            if (progress.animState == 0) row->setVisible(false);
            stillCurrent.push_back(name);
        }
    }
    player->saveCurTasks(stillCurrent);
}

void LyTask::playEntrance() {
    float longest = 0;
    // The longest change decides when the other rows may move, so a completed row finishes its
    // animation before its place is taken.
    for (auto& row : placedRows_) longest = std::max(longest, row->playTaskAnim());
    float move = 0;
    for (size_t i = 0; i < activeRows_.size(); ++i) {
        IG_Task* row = activeRows_[i].get();
        const auto index = static_cast<int32_t>(i);
        // New rows are still hidden and are skipped here; they get their place when they appear.
        if (row->isVisible() && row->getLyTaskIdx() != index) {
            row->runAction(engine::Sequence::create(engine::DelayTime::create(longest),
                                                    engine::MoveTo::create(kMoveSeconds, getPositionByIdx(index))));
            move = kMoveSeconds;
        }
        row->setLyTaskIdx(index);
    }
    int32_t k = 0;
    for (size_t i = 0; i < activeRows_.size(); ++i) {
        if (!newRows_[i]) continue;
        engine::RefPtr<IG_Task> row = activeRows_[i];
        const engine::Vec2 place = getPositionByIdx(static_cast<int32_t>(i));
        // The first new row starts 1/12 s before the moves end, but never before 0, and each
        // further one kNewRowGap later.
        const float due = std::max(0.0f, move + longest - 1.0f / 12) + kNewRowGap * static_cast<float>(k++);
        row->scheduleOnce([row, place](float) {
            row->setVisible(true);
            row->setPosition(place);
            // Plays "new" and saves state 1, so the next opening places this row from the start.
            row->playTaskAnim();
        }, due, IG_Task::kInKey);
    }
    runDayProgress();
}

void LyTask::runDayProgress() {
    PlayerData* player = PlayerData::getInstance();
    // Both values are read before updateDayExpOld, since the label below still needs the old one.
    const int32_t old = player->getDayExpOld();
    const int32_t now = player->getDayExpNew();
    if (old < now) {
        if (progress_ != nullptr) progress_->runAction(engine::ProgressTo::create(1, static_cast<float>(now)));
        // Done even without a bar, so the next opening starts from the new value.
        player->updateDayExpOld();
    }
    if (lbProcess_ == nullptr) return;
    // From 40 to 60 the number counts up in the same second as the bar fills. A new value of 0 is
    // written directly instead.
    if (now != 0 && now != old) lbProcess_->runAction(PercentageIncrease::create(1, old, now));
    if (now == 0) lbProcess_->setString("0");
}

}  // namespace building
