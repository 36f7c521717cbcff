/*
 * Holds what the kinds of map item share: the bound configuration, the progress record, the one
 * current visual and the rules that turn progress into animation names. itemInit must run before
 * anything that reads the configuration or the record. A look is found by turning a step, style or
 * group into an animation name, then into a visual that showAnim attaches. Changes of progress go
 * through saveItemData, which holds back the write while a task runs and leaves dataSaved_ false
 * until the listener set up in init tries again.
 */
#include "Building-Class/Map/BIMapItem.h"

#include "Building-Class/Map/BIItemUI.h"
#include "Building-Class/Map/BIItemUIFactory.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace building {

MapItem::MapItem() = default;

bool MapItem::init() {
    if (!Node::init()) return false;
    taskEndListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        EVENT_BI_TASK_END, [this](engine::EventCustom*) {
            // saveItemData asks again whether a task is running, so the write happens here only if
            // the task already counts as ended when the event is sent.
            if (!dataSaved_) saveItemData();
        });
    return true;
}

MapItem::~MapItem() {
    // The listener's callback captures this, so it must be gone before the item is. The pointer is
    // still null when init stopped early.
    if (taskEndListener_)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(taskEndListener_.get());
}

// Both pointers are read here and kept without a copy, so neither may be null and both records
// must outlive the item. The name is set before reloadRecord, which uses it as the key.
void MapItem::itemInit(const s_map_item_cfg* cfg, const s_map_item_info* info) {
    itemCfg_ = cfg;
    itemInfo_ = info;
    itemName_ = info->itemName;
    itemType_ = cfg->itemType;
    reloadRecord();
}

void MapItem::reloadRecord() { record_ = PlayerData::getInstance()->getItemData(itemName_); }

std::string MapItem::getPreloadImg() { return ""; }
void MapItem::initUI() {}
void MapItem::showInitUI() {}
void MapItem::showUIByAnimName(const std::string&, Callback) {}
void MapItem::showPreBuildUI() { showInitUI(); }
void MapItem::showBuildUI(int32_t, ItemUIState, Callback) {}
void MapItem::showPlayableUI(int32_t, ItemUIState, Callback) {}
void MapItem::showStyleUI(int32_t, ItemUIState, Callback) {}

void MapItem::removeUiNode() {
    if (uiNode_ == nullptr) return;
    uiNode_->setVisible(false);
    // The delayed step captures the visual itself, because uiNode_ is cleared now and may point to
    // a new visual by the time the step runs.
    ItemUI* visual = uiNode_;
    visual->scheduleOnce([visual](float) { visual->removeFromParent(); }, kRemoveDelay, kRemoveKey);
    uiNode_ = nullptr;
}

s_play_item_data MapItem::getItemData() { return record_; }

void MapItem::setItemData(const s_play_item_data& data) {
    record_ = data;
    saveItemData();
}

QCoreLayer* MapItem::getUpdateBtn() { return updateBtn_; }
int32_t MapItem::getItemType() { return itemType_; }
bool MapItem::isInitUi() { return uiInited_; }

std::string MapItem::getImgByAnimName(const std::string& name) {
    if (name.empty()) return "";
    const auto it = itemCfg_->anims.find(name);
    if (it == itemCfg_->anims.end()) return "";
    const std::string& type = it->second.type;
    if (type == "SPINE" || type == "LAYOUT" || type == "PNG") return it->second.name2;
    if (type == "IMG") return it->second.name1;
    return "";
}

ItemUI* MapItem::createItemUIByAnimName(const std::string& name) {
    const auto it = itemCfg_->anims.find(name);
    if (it != itemCfg_->anims.end()) return ItemUIFactory::createItemUI(&it->second);
    engine::Log::format(engine::LogLevel::Warning, "building", "MapItem %s: no animation \"%s\"", itemName_.c_str(),
                        name.c_str());
    return nullptr;
}

std::string MapItem::getInitAnimName() { return itemCfg_->initAnim; }

namespace {

const std::string& animOfGroup(const s_item_ui_anim_gp& group, ItemUIState state) {
    // The result is a reference, so the empty answer for an unlisted state needs storage that
    // outlives the call.
    static const std::string kNone;
    switch (state) {
    case ITEM_UI_SWOP: return group.swop;
    case ITEM_UI_PROCESS: return group.process;
    case ITEM_UI_IDLE: return group.idle;
    }
    return kNone;
}

}  // namespace

std::string MapItem::getPlayableAnimName(const std::string& group, ItemUIState state) {
    // The change-over state is refused here, even if the group has an entry for it.
    if (state != ITEM_UI_PROCESS && state != ITEM_UI_IDLE) return "";
    const auto it = itemCfg_->animGps.find(group);
    return it == itemCfg_->animGps.end() ? "" : animOfGroup(it->second, state);
}

std::string MapItem::getBuildAnimName(int32_t step, ItemUIState state) {
    // Steps count from 1: with three build entries, 1 to 3 are valid and step 1 reads build[0].
    // Step 0, meaning not yet begun, is refused.
    if (step < 1 || static_cast<size_t>(step) > itemCfg_->build.size()) {
        logItem("has no build step", step);
        return "";
    }
    return animOfGroup(itemCfg_->build[step - 1], state);
}

std::string MapItem::getStyleAnimName(int32_t index, ItemUIState state) {
    // Styles count from 0, unlike build steps. The sign is tested first, since a negative index
    // cast to size_t would become a huge number.
    if (index < 0 || static_cast<size_t>(index) >= itemCfg_->styles.size()) {
        logItem("has no style", index);
        return "";
    }
    return animOfGroup(itemCfg_->styles[index].animGp, state);
}

void MapItem::saveItemData() {
    // Cleared before the early return, so that a held-back change stays marked for the task end
    // listener.
    dataSaved_ = false;
    if (CtlTaskPlot::getInstance()->isTaskRunning()) return;  // written when the task ends
    PlayerData::getInstance()->saveItemData(itemName_, record_);
    dataSaved_ = true;
}

void MapItem::showAnim(const std::string& name, Callback finish) {
    ItemUI* visual = name.empty() ? nullptr : createItemUIByAnimName(name);
    // With no visual there is no animation end to wait for, so finish runs now and a caller
    // waiting on it still goes on.
    if (visual == nullptr) {
        if (finish) finish();
        return;
    }
    if (finish) visual->setAnimFinishCb(std::move(finish));
    addChild(visual);
    // An earlier visual is not removed, only no longer pointed to; callers that want it replaced
    // call removeUiNode first.
    uiNode_ = visual;
}

void MapItem::placeOnMap(bool withScale) {
    if (withScale) setScale(itemInfo_->scale);
    setPosition(itemInfo_->pos);
    setLocalZOrder(itemInfo_->zOrder);
}

std::string MapItem::getBuildablePreloadImg() {
    // A finished build wins over the step count: with buildFinish 0 and buildStep 2 the second
    // step's idle picture is named, with buildFinish 1 the chosen style's.
    if (record_.buildFinish != 0) {
        if (itemCfg_->styles.empty()) return "";
        return getImgByAnimName(getStyleAnimName(record_.styleIdx, ITEM_UI_IDLE));
    }
    if (record_.buildStep > 0) return getImgByAnimName(getBuildAnimName(record_.buildStep, ITEM_UI_IDLE));
    return getImgByAnimName(getInitAnimName());
}

void MapItem::logItem(const char* what, int32_t value) const {
    engine::Log::format(engine::LogLevel::Warning, "building", "MapItem %s %s %d", itemName_.c_str(), what, value);
}

}  // namespace building
