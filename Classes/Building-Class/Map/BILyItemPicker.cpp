/*
 * Runs the part of a picker's life that does not depend on what is picked. setItemName fixes the
 * group, playOnGroup starts an action on its items, and their ends come back to
 * checkItemsFinishCnt, which compares the count with the group's size. closeLayer stands apart
 * from that count: it reports the decision while items may still be animating.
 */
#include "Building-Class/Map/BILyItemPicker.h"

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"

namespace building {

void LyItemPicker::setItemName(const std::string& itemName) {
    itemName_ = itemName;
    group_.clear();
    gapTime_ = 0;
    if (const s_item_link* link = CtlTaskParse::getInstance()->getItemsLink(itemName)) {
        group_ = link->items;
        gapTime_ = link->gapTime;
    } else {
        group_.push_back(itemName);
    }
}

void LyItemPicker::setCallBacks(Callback onClose, Callback onFinish) {
    onClose_ = std::move(onClose);
    onFinish_ = std::move(onFinish);
}

MapItem* LyItemPicker::mapItem(const std::string& itemName) {
    return GVar::_lyMap == nullptr ? nullptr : GVar::_lyMap->getMapItem(itemName);
}

void LyItemPicker::setCanFix(bool allow) {
    if (GVar::_lyMap == nullptr) return;
    if (LyMapScrollView* view = GVar::_lyMap->getLyScrollview()) view->setCanFix(allow);
}

void LyItemPicker::playOnGroup(float spacing, const std::function<void(MapItem*, std::function<void()>)>& action) {
    // Each pending item holds the picker, which must hear every end.
    engine::RefPtr<LyItemPicker> self(this);
    // Item i starts at i * spacing: three items 0.5 apart start at 0, 0.5 and 1 second.
    for (size_t i = 0; i < group_.size(); ++i) {
        MapItem* item = mapItem(group_[i]);
        if (item == nullptr) {
            engine::Log::format(engine::LogLevel::Warning, "building", "LyItemPicker: %s is not on the map; counted as ended",
                                group_[i].c_str());
            // Without this report the count would stay below the group's size, and neither the
            // finish callback nor the removal would come.
            checkItemsFinishCnt();
            continue;
        }
        item->scheduleOnce([item, self, action](float) { action(item, [self] { self->checkItemsFinishCnt(); }); },
                           static_cast<float>(i) * spacing, kPlayKey);
    }
}

void LyItemPicker::checkItemsFinishCnt() {
    ++finishCnt_;
    // Testing for equality keeps a surplus report from running the finish a second time.
    if (finishCnt_ != static_cast<int32_t>(group_.size())) return;
    setCanFix(true);
    if (const Callback finish = onFinish_) finish(confirmed_);
    // The delay matters to callers still using the picker: onBtnNo reaches this line through its
    // cancel and calls closeLayer afterwards.
    scheduleOnce([this](float) { removeFromParent(); }, kRemoveDelay, kRemoveKey);
}

void LyItemPicker::closeLayer() {
    iPlayAnim("out");
    if (!confirmed_ && GVar::_lyMap != nullptr) {
        if (QCoreLayer* star = GVar::_lyMap->getTopStar())
            if (engine::Label* label = star->getLabel("starNum"))
                label->setString(std::to_string(PlayerData::getInstance()->getStarNum()));
    }
    if (const Callback close = onClose_) close(confirmed_);
}

bool LyItemPicker::onAssignLayoutCustomProperty(engine::Ref*, const std::string&, const engine::Value&) { return true; }

}  // namespace building
