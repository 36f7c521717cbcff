/*
 * Lets the player choose one of two variants of an item and plays it on the item's group.
 * onNodeLoaded binds the buttons and cells, setItemName gives each cell its variant bit, and
 * setSelectIdx records the choice. OK plays the recorded bit through playOnGroup, while No reports
 * the items as ended without touching the map. Both set the task's end type before closeLayer.
 */
#include "Building-Class/Map/BILyItemPlayable.h"

#include <new>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BIIG_ItemPlayable.h"
#include "Building-Class/Map/BIMapItem.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace building {
namespace {

// Handed to a cell for which the item lists no bit. With a list holding only 3, the first cell
// gets 3 and the second gets -1.
constexpr int32_t kNoBit = -1;

CtlSdkEvent* analytics() { return CtlSdkEvent::getInstance(); }

}  // namespace

LyItemPlayable* LyItemPlayable::create() {
    auto* picker = new (std::nothrow) LyItemPlayable();
    if (picker && picker->init()) {
        picker->autorelease();
        return picker;
    }
    // Also reached with null when the allocation failed, where delete does nothing.
    delete picker;
    return nullptr;
}

LyItemPlayable* LyItemPlayable::Layer() {
    engine::NodeLoaderLibrary* library = QCoreLayer::createLoaderLibrary();
    // The loaders have to be in the library before readLayer runs, since the layout's class names
    // are resolved through it.
    library->registerNodeLoader("LyItemPlayable", LyItemPlayableLoader::create());
    library->registerNodeLoader("IG_ItemPlayable", IG_ItemPlayableLoader::create());
    return readLayer<LyItemPlayable>(kLayout, library, true);
}

void LyItemPlayable::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    LyItemPicker::onNodeLoaded(node, loader);
    // The hook can be called for another node, so the members are bound only when the node is the
    // picker itself.
    if (node != this) return;
    btnCancle_ = member<QCoreBtn>("btnCancle");
    btnNo_ = member<QCoreBtn>("btnNo");
    btnOk_ = member<QCoreBtn>("btnOk");
    cells_[0] = member<IG_ItemPlayable>("select1");
    cells_[1] = member<IG_ItemPlayable>("select2");
    for (IG_ItemPlayable* cell : cells_)
        if (cell != nullptr) cell->setLyItemPlayable(this);
    if (btnCancle_ != nullptr) btnCancle_->clickCallback = [](QCoreBtn*, int32_t) {};
    if (btnNo_ != nullptr) btnNo_->clickCallback = [this](QCoreBtn*, int32_t) { onBtnNo(); };
    if (btnOk_ != nullptr) btnOk_->clickCallback = [this](QCoreBtn*, int32_t) { onBtnOk(); };
}

void LyItemPlayable::setItemName(const std::string& itemName) {
    LyItemPicker::setItemName(itemName);
    const s_map_item_cfg* cfg = CtlMapParse::getInstance()->getMapItemCfg(itemName);
    // An item without a configuration is treated as one with an empty list: the warning reports 0
    // variants and both cells get kNoBit.
    const std::vector<int32_t> bits = cfg == nullptr ? std::vector<int32_t>() : cfg->displayBitPosArr;
    if (bits.size() < cells_.size())
        engine::Log::format(engine::LogLevel::Warning, "building", "LyItemPlayable: %s lists %zu variants, not 2",
                            itemName.c_str(), bits.size());
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] != nullptr)
            cells_[i]->setItemMes(itemName, static_cast<int32_t>(i), i < bits.size() ? bits[i] : kNoBit);
}

IG_ItemPlayable* LyItemPlayable::getCell(int32_t cellIdx) const {
    return cellIdx >= 0 && cellIdx < 2 ? cells_[cellIdx] : nullptr;
}

void LyItemPlayable::onEnter() {
    LyItemPicker::onEnter();
    if (PlayerData::getInstance()->getFixItemCnt() == 0 && btnNo_ != nullptr) btnNo_->setVisible(false);
    analytics()->lyItemStyleOnEnter();
}

// An index other than 0 or 1 leaves the highlights as they are, but is still recorded and still
// counts as a choice for btnOk.
void LyItemPlayable::setSelectIdx(int32_t cellIdx, int32_t bit) {
    chosen_ = true;
    if (cellIdx == 0 || cellIdx == 1) {
        for (int32_t i = 0; i < 2; ++i)
            if (cells_[i] != nullptr) cells_[i]->setSelect(i == cellIdx);
    }
    analytics()->addTaskChooseTime();
    chosenCell_ = cellIdx;
    chosenBit_ = bit;
}

void LyItemPlayable::onBtnOk() {
    engine::Log::write(engine::LogLevel::Info, "building", "[building] LyItemPlayable_btnOk");
    if (!chosen_) {
        if (btnOk_ != nullptr) btnOk_->ResetButton();
        return;
    }
    // Has to be set before the group is played: items missing from the map are counted at once, so
    // the finish callback may run inside confirmItemsStyle and is given this flag.
    confirmed_ = true;
    confirmItemsStyle();
    analytics()->lyItemStyleClose();
    closeLayer();
}

void LyItemPlayable::confirmItemsStyle() {
    // Stays off until the last item of the group reports its end, when checkItemsFinishCnt turns
    // it back on.
    setCanFix(false);
    // Copied for the lambda, which runs later from the items' own timers and so does not depend on
    // the member.
    const int32_t bit = chosenBit_;
    playOnGroup(gapTime_, [bit](MapItem* item, std::function<void()> done) {
        item->showPlayableUI(bit, ITEM_UI_PROCESS, std::move(done));
    });
    if (chosenBit_ != 0) {
        analytics()->setTaskEndType(TASK_END_TYPE_2);
        analytics()->updateTaskStartNum();
    } else {
        analytics()->setTaskEndType(TASK_END_TYPE_1);
    }
}

void LyItemPlayable::onBtnNo() {
    engine::Log::write(engine::LogLevel::Info, "building", "[building] LyItemPlayable_btnNo");
    confirmed_ = false;
    // The last report of this call runs the finish callback, so on a cancel it comes before the
    // close callback. After OK, items still animating make it come later.
    cancelItemsStyle();
    analytics()->setTaskEndType(TASK_END_TYPE_0);
    analytics()->lyItemStyleClose();
    analytics()->eventTaskEnd();
    closeLayer();
}

void LyItemPlayable::cancelItemsStyle() {
    // For a group of three the count goes 1, 2, 3, and the third call finishes.
    for (size_t i = 0; i < group_.size(); ++i) checkItemsFinishCnt();
}

LyItemPlayableLoader* LyItemPlayableLoader::create() {
    auto* loader = new (std::nothrow) LyItemPlayableLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* LyItemPlayableLoader::createNode(engine::Node*, engine::LayoutReader*) { return LyItemPlayable::create(); }

}  // namespace building
