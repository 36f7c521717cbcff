/*
 * Restores a moved item's last animation and position from its record, and records each animation
 * it is newly given. Preloading and initUI make the same choice by moveCnt, so the picture loaded
 * is the one shown.
 */
#include "Building-Class/Map/BIMapItemMoveable.h"

#include "Building-Class/Map/BICtlMapParse.h"

namespace building {

std::string MapItemMoveable::getPreloadImg() {
    return getImgByAnimName(record_.moveCnt != 0 ? record_.lastAnim : getInitAnimName());
}

void MapItemMoveable::initUI() {
    if (uiInited_) return;
    uiInited_ = true;
    if (record_.moveCnt != 0) {
        if (!record_.lastAnim.empty()) showAnim(record_.lastAnim, nullptr);
    } else {
        showInitUI();
    }
    engine::Vec2 origin = itemInfo_->pos;
    if (!record_.referItem.empty()) {
        const s_map_item_info* refer = CtlMapParse::getInstance()->getMapItemInfo(record_.referItem);
        // An unknown reference item falls back to the item's own placement. From (100, 200), a
        // saved offset of (30, -10) puts the item at (130, 190).
        if (refer != nullptr) origin = refer->pos;
    }
    setPosition(origin + engine::Vec2(record_.offsetX, record_.offsetY));
    setLocalZOrder(itemInfo_->zOrder);
}

// The previous visual stays.
void MapItemMoveable::showInitUI() {
    if (!getInitAnimName().empty()) showAnim(getInitAnimName(), nullptr);
}

void MapItemMoveable::showUIByAnimName(const std::string& name, Callback callback) {
    // Needed first, as showAnim adds a visual without removing the old one.
    removeUiNode();
    showAnim(name, std::move(callback));
    record_.lastAnim = name;
    saveItemData();
}

}  // namespace building
