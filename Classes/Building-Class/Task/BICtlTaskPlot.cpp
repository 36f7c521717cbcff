/*
 * Runs one stage of a task as a chain of step groups. startTask() checks the task, copies the
 * play's groups and schedules playNextSpawnPlots(), which creates the steps of one group; each
 * step reports back through plotFinish(), and the last report starts the next group. A variant
 * step reports through playablePlotFinish() instead, which swaps in another play. The stage ends
 * in taskFinish(), which saves, or taskCancel(), which does not. Steps can report while they are
 * still being created, so the methods may re-enter each other and test `running_` and the group
 * index again.
 */
#include "Building-Class/Task/BICtlTaskPlot.h"

#include <algorithm>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BILocalizationStr.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BIMapItemPlayable.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Building-Class/Task/BICtlTaskTrigger.h"
#include "Building-Class/Task/BITaskPlot.h"
#include "Building-Class/Task/BITaskPlotFactory.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace building {
namespace {

constexpr const char* kTag = "building";

void logRefused(const std::string& taskName, const char* why) {
    engine::Log::format(engine::LogLevel::Error, kTag, "[building] task %s cannot start: %s", taskName.c_str(), why);
}

// The tip layer while it is shown: a child of the map under the layout's name.
QCoreLayer* shownTip() {
    return GVar::_lyMap == nullptr ? nullptr : dynamic_cast<QCoreLayer*>(GVar::_lyMap->getChildByName(CtlTaskPlot::kTipLayout));
}

void fillTipRow(QCoreLayer* tip, size_t row, const s_task_info& task) {
    const std::string index = std::to_string(row);
    // The text is set before the icon is looked at, so a row whose sheet is missing still shows
    // its description.
    if (engine::Label* des = tip->getLabel("des" + index)) des->setString(LocalizationStr::getInstance()->getString(task.des));
    const std::string sheet = task.iconPlist + ".plist";
    if (task.iconPlist.empty() || !engine::FileUtils::getInstance().isFileExist(sheet)) return;
    // The sheet must be loaded before the icon's frame can be found by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    if (engine::Sprite* icon = tip->getSprite("img" + index)) icon->setSpriteFrame(task.icon);
}

}  // namespace

CtlTaskPlot* CtlTaskPlot::getInstance() {
    static CtlTaskPlot instance;
    return &instance;
}

// Leaves `taskName_` and `guideInGroup_` alone; startTask() sets both right after calling it.
void CtlTaskPlot::clearVar() {
    groupIdx_ = 0;
    endedInGroup_ = 0;
    task_ = nullptr;
    groups_.clear();
    running_ = false;
    groupPlaying_ = false;
    leavingForLevel_ = false;
    variantPending_ = false;
}

// Makes every check before startTask() changes any state, so a refused start leaves the runner as
// it was.
const s_task_info* CtlTaskPlot::startableTask(const std::string& taskName, const PlayGroups** groups) const {
    const s_task_info* task = CtlTaskParse::getInstance()->getTaskInfo(taskName);
    if (task == nullptr) {
        logRefused(taskName, "no such task");
        return nullptr;
    }
    const int32_t lastStage = static_cast<int32_t>(task->stagePlays.size()) - 1;
    int32_t stage = PlayerData::getInstance()->getTaskData(taskName).curStage;
    // With the debug map open a finished task can be played again: with 3 stages, stage 3 becomes
    // 2. A task without stages gives -1 and is still refused.
    if (GVar::_lyMapDebugOpen) stage = std::min(stage, lastStage);
    if (stage < 0 || stage > lastStage) {
        logRefused(taskName, "no stage left");
        return nullptr;
    }
    // An empty play is possible, since the task table keeps plays that lost all their groups.
    const auto play = task->plays.find(task->stagePlays[stage].name);
    if (play == task->plays.end() || play->second.empty()) {
        logRefused(taskName, "the stage's play has no group");
        return nullptr;
    }
    if (GVar::_lyMap == nullptr) {
        logRefused(taskName, "no map screen");
        return nullptr;
    }
    *groups = &play->second;
    return task;
}

bool CtlTaskPlot::groupHoldsGuide(const PlotGroup& group) const {
    return std::any_of(group.begin(), group.end(), [this](const std::string& name) {
        const auto plot = task_->plotPool.find(name);
        return plot != task_->plotPool.end() && plot->second.type == PLOT_TYPE_GUIDE;
    });
}

bool CtlTaskPlot::startTask(const std::string& taskName) {
    const PlayGroups* groups = nullptr;
    const s_task_info* task = startableTask(taskName, &groups);
    if (task == nullptr) return false;
    clearVar();
    running_ = true;
    taskName_ = taskName;
    // Points into the task table, so the table must not be cleared while the stage runs.
    task_ = task;
    // A copy, because a variant choice replaces the groups during the stage and the table must not
    // change.
    groups_ = *groups;
    guideInGroup_ = groupHoldsGuide(groups_.front());
    LyMap* map = GVar::_lyMap;
    map->setTouchEnable(false);
    // A guide step keeps the map's controls where they are and starts at the next frame.
    float wait = 0;
    if (!guideInGroup_) {
        map->iPlayAnim("out");
        wait = kOutWait;
    }
    map->scheduleOnce([this](float) { playNextSpawnPlots(); }, wait, kSpawnKey);
    CtlSdkEvent::getInstance()->eventTaskStart(taskName);
    return true;
}

void CtlTaskPlot::playNextSpawnPlots() {
    if (!running_) return;
    // Past the last group the stage is over. Progress is saved before the end event is sent.
    if (groupIdx_ >= static_cast<int32_t>(groups_.size())) {
        groupPlaying_ = false;
        taskFinish();
        CtlSdkEvent::getInstance()->eventTaskEnd();
        return;
    }
    groupPlaying_ = true;
    guideInGroup_ = false;
    // A copy, because a step that ends while it is made can re-enter this runner and replace
    // `groups_` under the loop.
    const PlotGroup group = groups_[groupIdx_];
    const int32_t started = groupIdx_;
    for (const std::string& name : group) {
        const auto plot = task_->plotPool.find(name);
        if (plot == task_->plotPool.end()) continue;  // the task table keeps such groups out
        if (plot->second.type == PLOT_TYPE_GUIDE) guideInGroup_ = true;
        playPlot(plot->second);
        if (!running_ || groupIdx_ != started) break;  // the stage moved on while the step was made
    }
    // A step without delay may have ended the group already, so the index is read only now.
    if (running_ && groupIdx_ == static_cast<int32_t>(groups_.size()) - 1) showNewTaskTip();
    // No step of an empty group will ever call plotFinish(), so the index moves on here.
    if (running_ && group.empty() && groupIdx_ == started) {
        ++groupIdx_;
        playNextSpawnPlots();
    }
}

void CtlTaskPlot::playPlot(const s_plot_info& plot) {
    // Set before the step is made, because the step may end the stage at once and restoreMapUI()
    // reads the flag.
    if (plot.type == PLOT_TYPE_TOGAME) leavingForLevel_ = true;
    TaskPlot* step = TaskPlotFactory::createTaskPlot(plot);
    // A step whose action ended while it was made has nothing left to show.
    if (step != nullptr && !step->isOver() && GVar::_lyMap != nullptr) GVar::_lyMap->addChild(step);
}

void CtlTaskPlot::plotFinish(TaskPlot* plot) {
    (void)plot;
    // Reports that arrive before the first group starts or after the stage has ended are ignored.
    if (!running_ || !groupPlaying_ || groupIdx_ >= static_cast<int32_t>(groups_.size())) return;
    ++endedInGroup_;
    // In a group of three steps the first two reports only count; the third resets the count and
    // starts the next group.
    if (endedInGroup_ < static_cast<int32_t>(groups_[groupIdx_].size())) return;
    endedInGroup_ = 0;
    ++groupIdx_;
    playNextSpawnPlots();
}

void CtlTaskPlot::playablePlotFinish(TaskPlot* plot) {
    if (!running_ || !groupPlaying_ || plot == nullptr) return;
    // The chosen play starts from its own first group, and reports counted for the old group must
    // not carry over.
    groupIdx_ = 0;
    endedInGroup_ = 0;
    const s_plot_data& data = plot->getPlotInfo()->data;
    if (data.playItems.empty()) return cancelChoice("the variant step names no item");
    MapItem* item = GVar::_lyMap == nullptr ? nullptr : GVar::_lyMap->getMapItem(data.playItems.front());
    auto* playable = dynamic_cast<MapItemPlayable*>(item);
    if (playable == nullptr) return cancelChoice("no playable item " + data.playItems.front());
    // While the item's variant is not final, taskFinish() marks the stage as pending and does not
    // advance it.
    variantPending_ = playable->getItemData().playableFinish == 0;
    const std::string look = playable->getAnimGpName();
    const auto next = data.triggerPlays.find(look);
    if (next == data.triggerPlays.end()) return cancelChoice("no play for the variant " + look);
    const auto play = task_->plays.find(next->second);
    if (play == task_->plays.end()) return cancelChoice("no play " + next->second);
    groups_ = play->second;
    playNextSpawnPlots();
}

void CtlTaskPlot::cancelChoice(const std::string& why) {
    engine::Log::format(engine::LogLevel::Error, kTag, "[building] task %s cancelled: %s", taskName_.c_str(), why.c_str());
    taskCancel();
}

void CtlTaskPlot::showNewTaskTip() {
    // Set before the early returns, so the flag is stored even when no tip is shown.
    engine::UserDefault::getInstance().setBoolForKey(CtlTaskTrigger::kTaskTipKey, true);
    const std::vector<std::string> next = CtlTaskTrigger::getInstance()->getNextTasks(taskName_);
    if (next.empty() || variantPending_ || GVar::_lyMap == nullptr) return;
    // An older tip must give up the layout name first, or shownTip() could find it in place of the
    // new one.
    forgetTip();
    QCoreLayer* tip = QCoreLayer::Layer(kTipLayout);
    if (tip == nullptr) return;
    tip->setName(kTipLayout);
    GVar::_lyMap->addChild(tip);
    tip->iPlayAnim("in");
    // A single released task hides the second row.
    if (engine::Node* second = tip->getByName("task_1")) second->setVisible(next.size() >= 2);
    for (size_t i = 0; i < next.size(); ++i)
        if (const s_task_info* task = CtlTaskParse::getInstance()->getTaskInfo(next[i])) fillTipRow(tip, i, *task);
    GVar::_lyMap->scheduleOnce([this](float) { forgetTip(); }, kTipSeconds, kTipOutKey);
}

// The tip leaves with its "out" timeline and is no longer the shown one.
void CtlTaskPlot::forgetTip() {
    QCoreLayer* tip = shownTip();
    if (tip == nullptr) return;
    // Without its name the leaving tip is no longer found by shownTip(), so a second call does not
    // start "out" again. The pending timer goes too, or it would close a later tip early.
    tip->setName("");
    tip->iPlayAnimOnce("out");
    GVar::_lyMap->unschedule(kTipOutKey);
}

void CtlTaskPlot::taskFinish() {
    if (!running_) return;
    // Cleared first, so a step that reports during the ending changes nothing.
    running_ = false;
    groupPlaying_ = false;
    restoreMapUI();
    PlayerData* player = PlayerData::getInstance();
    s_play_task_data progress = player->getTaskData(taskName_);
    const int32_t stages = static_cast<int32_t>(task_->stagePlays.size());
    // Read before the stage number rises, so the experience is that of the stage just played.
    if (progress.curStage >= 0 && progress.curStage < stages) player->addDayExpNew(task_->stagePlays[progress.curStage].exp);
    const auto state = static_cast<TaskAnimState>(progress.animState);
    if (variantPending_) {
        progress.animState = PlayerData::getTaskAnimState(state, TASK_ANIM_ACT_PENDING);
    } else if (++progress.curStage < stages) {
        progress.animState = PlayerData::getTaskAnimState(state, TASK_ANIM_ACT_STAGE);
    } else {
        progress.finish = 1;
        progress.animState = PlayerData::getTaskAnimState(state, TASK_ANIM_ACT_FINISHED);
    }
    // The progress is saved before finishTask() and the closing event, so whatever they trigger
    // reads the new stage.
    player->saveTaskData(taskName_, progress);
    CtlTaskTrigger::getInstance()->finishTask(taskName_);
    // The star count stops at 0: 2 stars less a cost of 3 leave 0.
    player->setStarNum(std::max(0, player->getStarNum() - task_->star));
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_BI_TASK_END);
}

void CtlTaskPlot::restoreMapUI() {
    LyMap* map = GVar::_lyMap;
    // After a TOGAME step the controls stay out and touches stay blocked.
    if (leavingForLevel_ || map == nullptr) return;
    // A stage cancelled during the opening wait must not start its first group later.
    map->unschedule(kSpawnKey);
    if (!guideInGroup_) map->iPlayAnim("in", [map](float) { map->updateBtnTaskTip(); }, kMapInKey);
    forgetTip();
    map->setTouchEnable(true);
}

void CtlTaskPlot::taskCancel() {
    if (!running_) return;
    // Cleared before the map is restored, so a late report from a step still on the map cannot
    // start another group.
    running_ = false;
    groupPlaying_ = false;
    restoreMapUI();
}

}  // namespace building
