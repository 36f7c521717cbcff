/*
 * Shows a buildable map item in whichever phase its record says: initial look, build step or
 * chosen style. The build and style methods write their progress into the record and save it
 * before starting the animation, and wrap the caller's callback in an end step that lets a process
 * animation settle into idle. The current visual is tracked in uiNode_, while a delayed style
 * change parks the former one in pendingOldUi_ until a later animation ends.
 */
#include "Building-Class/Map/BIMapItemNormal.h"

#include "Building-Class/Map/BIItemUI.h"

namespace building {

std::string MapItemNormal::getPreloadImg() { return getBuildablePreloadImg(); }

void MapItemNormal::initUI() {
    if (uiInited_) return;
    uiInited_ = true;
    reloadRecord();
    if (isOldItem_) {
        // Shown as it was before any building; the stored record stays as it is.
        record_.buildFinish = 0;
        record_.styleIdx = 0;
        record_.buildStep = 0;
        showInitUI();
    } else if (record_.buildFinish != 0) {
        showStyleUI(record_.styleIdx, ITEM_UI_IDLE, nullptr);
    } else if (record_.buildStep > 0) {
        showBuildUI(record_.buildStep, ITEM_UI_IDLE, nullptr);
    } else {
        showInitUI();
    }
    placeOnMap(true);
}

void MapItemNormal::showInitUI() {
    removeUiNode();
    if (!getInitAnimName().empty()) showAnim(getInitAnimName(), nullptr);
}

void MapItemNormal::showBuildUI(int32_t step, ItemUIState state, Callback callback) {
    record_.buildStep = step;
    // Reaching the number of build steps finishes the build: with 3 steps configured, step 2
    // leaves it open and step 3 sets the flag.
    if (static_cast<size_t>(step) >= itemCfg_->build.size()) record_.buildFinish = 1;
    saveItemData();
    const std::vector<s_item_ui_style>& styles = itemCfg_->styles;
    if (styles.size() >= 2 && styles[0].delayDel != 0) {
        uiNode_ = nullptr;  // left on screen, no longer tracked
    } else {
        removeUiNode();
    }
    auto finish = [this, step, state, callback] {
        if (callback) callback();
        // The flag is read after the callback has run, and a finished build gets no idle replay
        // from here.
        if (state == ITEM_UI_PROCESS && record_.buildFinish == 0) showBuildUI(step, ITEM_UI_IDLE, nullptr);
    };
    showAnim(getBuildAnimName(step, state), finish);
}

void MapItemNormal::showStyleUI(int32_t index, ItemUIState state, Callback callback) {
    if (itemCfg_->styles.empty()) {
        if (callback) callback();
        return;
    }
    record_.styleIdx = index;
    saveItemData();
    const bool delayed = index >= 0 && static_cast<size_t>(index) < itemCfg_->styles.size() &&
                         itemCfg_->styles[index].delayDel != 0;
    if (state == ITEM_UI_SWOP && delayed && pendingOldUi_ == nullptr) {
        pendingOldUi_ = uiNode_;
        uiNode_ = nullptr;
        // Kept for show only: the end of its own chain must not act on the style change.
        if (pendingOldUi_ != nullptr) pendingOldUi_->setAnimFinishCb(nullptr);
    }
    removeUiNode();
    auto finish = [this, index, state, callback] {
        if (callback) callback();
        if (pendingOldUi_ != nullptr) {
            // The change-over ends with the old visual still up; it goes when the next process or
            // idle animation ends.
            if (state == ITEM_UI_SWOP) return;
            pendingOldUi_->removeFromParent();
            pendingOldUi_ = nullptr;
        }
        if (state == ITEM_UI_PROCESS) showStyleUI(index, ITEM_UI_IDLE, nullptr);
    };
    showAnim(getStyleAnimName(index, state), finish);
}

}  // namespace building
