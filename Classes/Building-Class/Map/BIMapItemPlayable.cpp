/*
 * Puts a choice phase ahead of the build: each new variant sets a bit in the record, and the
 * animation group is named from the bits before and after that choice. At start the record is
 * tested from the latest phase back to the earliest, because progress fields of earlier phases may
 * still be set on a finished item. A choice is saved first and animated second, and its process
 * animation then falls back to the idle of the same group.
 */
#include "Building-Class/Map/BIMapItemPlayable.h"

namespace building {

// Tests the phases in the same order as initUI; the two must change together.
std::string MapItemPlayable::getPreloadImg() {
    if (record_.buildFinish != 0) return getBuildablePreloadImg();
    if (record_.playableFinish != 0 && record_.buildStep > 0)
        return getImgByAnimName(getBuildAnimName(record_.buildStep, ITEM_UI_IDLE));
    if (record_.playableFinish != 0 || record_.curPlayableNum != 0)
        return getImgByAnimName(getPlayableAnimName(getAnimGpName(), ITEM_UI_IDLE));
    return getImgByAnimName(getInitAnimName());
}

void MapItemPlayable::initUI() {
    if (uiInited_) return;
    uiInited_ = true;
    if (record_.buildFinish != 0) {
        showStyleUI(record_.styleIdx, ITEM_UI_IDLE, nullptr);
    } else if (record_.playableFinish != 0) {
        if (record_.buildStep > 0) {
            showBuildUI(record_.buildStep, ITEM_UI_IDLE, nullptr);
        } else {
            showPreBuildUI();
        }
    } else if (record_.curPlayableNum != 0) {
        showPlayableUIByGpName(getAnimGpName(), ITEM_UI_IDLE, nullptr);
    } else {
        showInitUI();
    }
    placeOnMap(false);
}

// The previous visual stays.
void MapItemPlayable::showInitUI() {
    if (!getInitAnimName().empty()) showAnim(getInitAnimName(), nullptr);
}

void MapItemPlayable::showPreBuildUI() { showPlayableUIByGpName(getAnimGpName(), ITEM_UI_IDLE, nullptr); }

std::string MapItemPlayable::getAnimGpName() const {
    return std::to_string(record_.lastPlayableNum) + "_" + std::to_string(record_.curPlayableNum);
}

void MapItemPlayable::showPlayableUI(int32_t bit, ItemUIState state, Callback callback) {
    // Bit 31 is left out because the bits are kept in a signed 32-bit field; a bit outside 0 to 30
    // yields mask 0.
    const uint32_t mask = bit >= 0 && bit < 31 ? 1u << bit : 0u;
    if (mask == 0) logItem("has no variant bit", bit);
    // A variant already chosen changes and saves nothing, yet the callback still runs, at once.
    if (mask == 0 || (static_cast<uint32_t>(record_.curPlayableNum) & mask) != 0) {
        if (callback) callback();
        return;
    }
    // The old bits must be copied before the new one is added: with 1 stored, bit 2 gives last 1,
    // current 5 and group "1_5".
    record_.lastPlayableNum = record_.curPlayableNum;
    record_.curPlayableNum = static_cast<int32_t>(static_cast<uint32_t>(record_.curPlayableNum) | mask);
    if (bit == 0 && itemCfg_->playableTempl == 1) record_.playableFinish = 1;
    saveItemData();
    showPlayableUIByGpName(getAnimGpName(), state, std::move(callback));
}

void MapItemPlayable::showPlayableUIByGpName(const std::string& group, ItemUIState state, Callback callback) {
    removeUiNode();
    auto finish = [this, group, state, callback] {
        if (callback) callback();
        if (state == ITEM_UI_PROCESS) showPlayableUIByGpName(group, ITEM_UI_IDLE, nullptr);
    };
    showAnim(getPlayableAnimName(group, state), finish);
}

}  // namespace building
