/*
 * Drives one task row from its display, through the press of its button, to the start of the task.
 * onEnter fills the texts, icon and stage marks from the task table and the saved progress, so the
 * task name must be set before the row enters the scene. playTaskAnim then plays the change that
 * animState stands for and saves the state that follows. A press runs from onConfirm through the
 * pack check to onPackReady, which ends in a shortage tip, a direct start or flyStars.
 */
#include "Building-Class/Task/BIIG_Task.h"

#include <algorithm>
#include <new>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BILocalizationStr.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Common/Utils/BIQCoreLayerLoader.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "Building-Class/Task/BIIG_TaskLoader.h"
#include "Building-Class/Task/BILyTask.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace building {
namespace {


void setText(QCoreLayer* layer, const char* name, const std::string& text) {
    // A null layer or a missing label is skipped, so callers can pass lookup results unchecked.
    engine::Label* label = layer == nullptr ? nullptr : layer->getLabel(name);
    if (label != nullptr) label->setString(text);
}

// A point of `node` in the map screen's coordinates.
engine::Vec2 onMap(engine::Node* node) {
    // GVar::_lyMap is used without a test: onPackReady takes the flyStars path only when the map
    // exists.
    return GVar::_lyMap->convertToNodeSpace(node->convertToWorldSpace(engine::Vec2()));
}

// An unknown task or a negative cost counts as 0, which onPackReady treats as a start without
// flying stars.
int32_t starCost(const s_task_info* task) { return task == nullptr ? 0 : std::max(0, task->star); }

}  // namespace

IG_Task* IG_Task::create() {
    auto* row = new (std::nothrow) IG_Task();
    // Failed allocation and failed init both end in null. A good row is autoreleased, so the
    // caller must add it to a parent or retain it to keep it.
    if (row && row->init()) {
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}

IG_Task* IG_Task::Layer() {
    engine::NodeLoaderLibrary* library = QCoreLayer::createLoaderLibrary();
    library->registerNodeLoader("IG_Task", IG_TaskLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    return readLayer<IG_Task>(kLayout, library, true);
}

void IG_Task::bindMembers() {
    btnOk_ = boundMember<QCoreBtn>("btnOk", __FILE__, __func__, __LINE__);
    des_ = boundMember<engine::Label>("des", __FILE__, __func__, __LINE__);
    icon_ = boundMember<engine::Sprite>("icon", __FILE__, __func__, __LINE__);
    stages_[0] = boundMember<QCoreLayer>("stage1", __FILE__, __func__, __LINE__);
    stages_[1] = boundMember<QCoreLayer>("stage2", __FILE__, __func__, __LINE__);
    stages_[2] = boundMember<QCoreLayer>("stage3", __FILE__, __func__, __LINE__);
}

void IG_Task::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // The hook also runs for other nodes of the layout; members are bound only once the row itself
    // is reported.
    if (node != this) return;
    bindMembers();
    if (btnOk_ != nullptr) btnOk_->clickCallback = [this](QCoreBtn*, int32_t) { onConfirm(); };
}

void IG_Task::onEnter() {
    QCoreLayer::onEnter();
    const s_task_info* task = CtlTaskParse::getInstance()->getTaskInfo(taskName_);
    // For an unknown task the row keeps its layout defaults and the board event below is not sent.
    if (task == nullptr) return;
    if (icon_ != nullptr && !task->icon.empty() && !task->iconPlist.empty() &&
        engine::FileUtils::getInstance().isFileExist(task->iconPlist + ".plist")) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(task->iconPlist + ".plist");
        icon_->setSpriteFrame(task->icon);
    }
    std::string text = LocalizationStr::getInstance()->getString(task->des);
    if (GVar::_lyMapDebugOpen) text = taskName_ + "\n" + text;
    if (des_ != nullptr) des_->setString(text);
    const s_play_task_data progress = PlayerData::getInstance()->getTaskData(taskName_);
    const int32_t state = progress.animState;
    // States 5 to 8 open in the failed look. State 2 still opens as normal, because playTaskAnim
    // plays its change to "fail" afterwards.
    iPlayAnim(state >= 5 && state <= 8 ? "fail copy" : "normal");
    if (state == 4 && btnOk_ != nullptr) btnOk_->setTouchEnable(false);
    showStageMarks(*task, progress.curStage, state);
    if (btnOk_ != nullptr) {
        setText(btnOk_, "star", std::to_string(starCost(task)));
        if (task->star == 1000)
            if (engine::Label* cost = btnOk_->getLabel("star")) cost->setBMFontSize(15);
    }
    CtlSdkEvent::getInstance()->taskBoardOnEnter();
}

// A stage that ended with this opening's state is still shown open: its mark flips later.
void IG_Task::showStageMarks(const s_task_info& task, int32_t curStage, int32_t state) {
    const size_t stages = task.stagePlays.size();
    // One stage shows no marks, two stages show the first two, and three or more show all three.
    for (size_t i = 0; i < 3; ++i)
        if (stages_[i] != nullptr) stages_[i]->setVisible(stages >= 2 && (i < 2 || stages >= 3));
    if (stages < 2) return;
    int32_t done = curStage;
    // With curStage 2 and state 3, done becomes 1: the first mark shows "ok" and the second "no",
    // until playStageDone(2) turns the second one.
    if (state == 3 || state == 7) done = std::max(0, done - 1);
    if (done < 0 || done > 2) return;
    for (int32_t i = 0; i < 3; ++i)
        if (stages_[i] != nullptr) stages_[i]->iPlayAnim(i < done ? "ok" : "no");
}

float IG_Task::playStageDone(int32_t curStage) {
    // curStage counts from 1 here: 2 finds "stage2", which is stages_[1]. Without such a mark the
    // length is 0, so the board does not wait for it.
    QCoreLayer* mark = dynamic_cast<QCoreLayer*>(getByName("stage" + std::to_string(curStage)));
    if (mark == nullptr) return 0;
    mark->iPlayAnim("no_ok");
    return mark->iAnimTime("no_ok");
}

float IG_Task::playCompletion(const char* finish) {
    const float wancheng = btnOk_ == nullptr ? 0 : btnOk_->iAnimTime("wancheng");
    // The two animations run one after the other, so the board is told their sum: 0.5 s on the
    // button and 1 s on the row give 1.5 s.
    const float rest = iAnimTime(finish);
    // The timer may fire after the board has let go of the row; this reference keeps it alive
    // until then.
    engine::RefPtr<IG_Task> self(this);
    const std::string timeline = finish;
    const auto complete = [self, timeline](float) { self->iPlayAnimOnce(timeline); };
    if (btnOk_ == nullptr) {
        // With no button there is nothing to wait for, and the row's own timer starts the closing
        // timeline.
        scheduleOnce(complete, 0, kCompleteKey);
    } else {
        btnOk_->iPlayAnim("wancheng");
        btnOk_->scheduleOnce(complete, wancheng, kCompleteKey);
    }
    return wancheng + rest;
}

float IG_Task::playTaskAnim() {
    PlayerData* player = PlayerData::getInstance();
    s_play_task_data progress = player->getTaskData(taskName_);
    const auto play = [this](const char* timeline) {
        iPlayAnim(timeline);
        return iAnimTime(timeline);
    };
    float length = 0;
    int32_t next = progress.animState;
    // States 0, 3 and 7 settle at 1, and states 2 and 6 at 5, so their change plays once; 1 and 5
    // repeat on each opening. The completed states 4 and 8 lead to kGoneState, which falls to the
    // default branch: nothing is played or saved.
    switch (progress.animState) {
        case 0: length = play("new"), next = 1; break;
        case 1: length = play("normal"), next = 1; break;
        case 2: length = play("fail"), next = 5; break;
        case 3: length = playStageDone(progress.curStage), next = 1; break;
        case 4: length = playCompletion("normal_finish"), next = kGoneState; break;
        case 5: length = play("fail copy"), next = 5; break;
        case 6: length = play("fail"), next = 5; break;
        // onEnter opened this row in the failed look, so it returns to normal while the mark
        // turns. Only the mark's time is returned.
        case 7: play("normal"), length = playStageDone(progress.curStage), next = 1; break;
        case 8: length = playCompletion("fail_finish"), next = kGoneState; break;
        default: return 0;
    }
    progress.animState = next;
    // Saved as the animation starts, not when it ends, so leaving the board halfway does not
    // replay the change.
    player->saveTaskData(taskName_, progress);
    return length;
}

// --- Confirmation ------------------------------------------------------------------------------

void IG_Task::onConfirm() {
    if (board_ != nullptr) {
        // The lock belongs to the board, so one press blocks the other rows and the close button
        // too. It is taken before the pack check, whose answer may come later, and each route from
        // here ends by closing the board.
        if (!board_->getBtnCanClick()) return;
        board_->setBtnCanClick(false);
    }
    // Both callbacks hold the row, since either may run after this method has returned.
    engine::RefPtr<IG_Task> self(this);
    CtlMapDownload::getInstance()->checkZipDownload(
        taskName_,
        [self] {
            if (self->board_ != nullptr) self->board_->closeLayer();
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_CREATE_LAYER_DOWNLOAD);
        },
        [self] { self->onPackReady(); });
}

void IG_Task::onPackReady() {
    const int32_t cost = starCost(CtlTaskParse::getInstance()->getTaskInfo(taskName_));
    const int32_t balance = PlayerData::getInstance()->getStarNum();
    // An equal balance is enough: 3 stars pay for a cost of 3, while 2 lead to the tip.
    if (balance < cost) {
        if (board_ != nullptr) board_->closeLayer();
        if (GVar::_lyMap != nullptr) GVar::_lyMap->showLyPopLvTip();
        CtlSdkEvent::getInstance()->setLvEntry(LV_ENTRY_SHORT_OF_STARS);
        return;
    }
    CtlSdkEvent::getInstance()->eventTaskBoard(BOARD_END_TYPE_TASK_OK);
    // flyStars starts the task from the landing of its last star and needs the map as parent. At
    // cost 0 no star would fly and the task would never start, so both cases start it directly.
    if (cost == 0 || GVar::_lyMap == nullptr) {
        CtlTaskPlot::getInstance()->startTask(taskName_);
        if (board_ != nullptr) board_->closeLayer();
        return;
    }
    flyStars(cost, balance);
}

// Each star flies a curve from the counter to the button; the last one starts the task.
void IG_Task::flyStars(int32_t cost, int32_t balance) {
    LyMap* map = GVar::_lyMap;
    QCoreLayer* counter = map->getTopStar();
    engine::Node* fromNode = counter == nullptr ? nullptr : counter->getByName("star");
    engine::Node* toNode = btnOk_ == nullptr ? nullptr : btnOk_->getByName("btnStar");
    // Without the counter's star the flight begins at the map's origin; without the button's star
    // it ends at the row itself.
    const engine::Vec2 from = fromNode == nullptr ? engine::Vec2() : onMap(fromNode);
    const engine::Vec2 to = toNode == nullptr ? onMap(this) : onMap(toNode);
    const engine::Vec2 d = to - from;
    // d turned by a quarter, with the same length; it bends the curve to one side. From (0,0) to
    // (100,0), p is (0,-100) and the control points are (20,-30) and (110,-10).
    const engine::Vec2 p(d.y, -d.x);
    engine::BezierConfig path;
    path.controlPoint_1 = from + engine::Vec2(0.2f * d.x + 0.3f * p.x, 0.2f * d.y + 0.3f * p.y);
    path.controlPoint_2 = to + engine::Vec2(0.1f * d.x + 0.1f * p.x, 0.1f * d.y + 0.1f * p.y);
    path.endPosition = to;
    engine::RefPtr<IG_Task> self(this);
    // Holds the board until the last star has landed and closed it; it is empty for a row without
    // a board.
    engine::RefPtr<LyTask> board(board_);
    for (int32_t i = 0; i < cost; ++i) {
        QCoreLayer* star = QCoreLayer::Layer(kStarFlyLayout);
        // An empty layer replaces a star whose layout cannot be read, so the last landing still
        // comes and starts the task.
        if (star == nullptr) star = QCoreLayer::create();
        map->addChild(star);
        star->setPosition(from);
        star->iPlayAnim("fei");
        const bool last = i == cost - 1;
        auto land = engine::CallFunc::create([self, board, star, last, cost] {
            if (!last) {
                star->removeFromParent();
                return;
            }
            // The last star is only hidden, because it carries the timer that starts the task once
            // "jianzao" has played.
            star->setVisible(false);
            float build = 0;
            if (self->btnOk_ != nullptr) {
                self->btnOk_->iPlayAnim("jianzao");
                build = self->btnOk_->iAnimTime("jianzao");
                setText(self->btnOk_, "starNum", std::to_string(cost));
            }
            star->scheduleOnce([self, board, star](float) {
                CtlTaskPlot::getInstance()->startTask(self->taskName_);
                star->removeFromParent();
                if (board) board->closeLayer();
            }, build, "igTask_jianzao");
        });
        // Star 0 leaves at once and star 3 after 30/60 = 0.5 s, landing at 1.3 s. The easing makes
        // each star start slowly and speed up.
        star->runAction(engine::Sequence::create(engine::DelayTime::create(kStarFrames * i / 60.0f),
                                                 engine::EaseIn::create(engine::BezierTo::create(kFlightSeconds, path), 2),
                                                 land));
    }
    // Only the shown number drops, as soon as the stars are launched: 7 stars at cost 3 show 4.
    // The saved balance is not touched here.
    setText(counter, "starNum", std::to_string(std::max(0, balance - cost)));
}

}  // namespace building
