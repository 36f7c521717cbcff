/*
 * Lets the player try three styles on the map itself, then keep one or go back. onEnter takes the
 * start style from the group's first item and selects it; each later selection changes curStyle_
 * and the preview. OK compares curStyle_ with startStyle_ to decide between playing the build and
 * just settling the items, while No picks each item's look from its record. Both paths report the
 * items' ends to the base class, which finishes and removes the picker.
 */
#include "Building-Class/Map/BILyItemStyles.h"

#include <new>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BIIG_ItemStyles.h"
#include "Building-Class/Map/BIMapItem.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace building {
namespace {

CtlSdkEvent* analytics() { return CtlSdkEvent::getInstance(); }

// The item's record: what it holds in memory is current even while a running task holds back
// its writes; the settings store answers for an item the map does not hold.
s_play_item_data recordOf(MapItem* item, const std::string& itemName) {
    return item != nullptr ? item->getItemData() : PlayerData::getInstance()->getItemData(itemName);
}

}  // namespace

LyItemStyles* LyItemStyles::create() {
    auto* picker = new (std::nothrow) LyItemStyles();
    if (picker && picker->init()) {
        picker->autorelease();
        return picker;
    }
    delete picker;
    return nullptr;
}

LyItemStyles* LyItemStyles::Layer() {
    engine::NodeLoaderLibrary* library = QCoreLayer::createLoaderLibrary();
    library->registerNodeLoader("LyItemStyles", LyItemStylesLoader::create());
    library->registerNodeLoader("IG_ItemStyles", IG_ItemStylesLoader::create());
    return readLayer<LyItemStyles>(kLayout, library, true);
}

void LyItemStyles::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    LyItemPicker::onNodeLoaded(node, loader);
    if (node != this) return;
    btnCancle_ = member<QCoreBtn>("btnCancle");
    btnNo_ = member<QCoreBtn>("btnNo");
    btnOk_ = member<QCoreBtn>("btnOk");
    const char* arrowNames[] = {"jiantou1", "jiantou2", "jiantou3"};
    const char* cellNames[] = {"select1", "select2", "select3"};
    // One index serves arrow, cell and style: i = 1 binds "jiantou2" and "select2", and
    // setItemName later gives that cell style 1.
    for (size_t i = 0; i < 3; ++i) {
        arrows_[i] = member<QCoreLayer>(arrowNames[i]);
        cells_[i] = member<IG_ItemStyles>(cellNames[i]);
        if (cells_[i] != nullptr) cells_[i]->setLyItemStyles(this);
    }
    if (btnCancle_ != nullptr) btnCancle_->clickCallback = [](QCoreBtn*, int32_t) {};
    if (btnNo_ != nullptr) btnNo_->clickCallback = [this](QCoreBtn*, int32_t) { onBtnNo(); };
    if (btnOk_ != nullptr) btnOk_->clickCallback = [this](QCoreBtn*, int32_t) { onBtnOk(); };
}

// Has to run before the picker enters the scene, because onEnter reads the group to find the start
// style.
void LyItemStyles::setItemName(const std::string& itemName) {
    LyItemPicker::setItemName(itemName);
    for (int32_t i = 0; i < 3; ++i)
        if (cells_[i] != nullptr) cells_[i]->setItemStyle(itemName, i);
}

IG_ItemStyles* LyItemStyles::getCell(int32_t styleIdx) const {
    return styleIdx >= 0 && styleIdx < 3 ? cells_[styleIdx] : nullptr;
}

void LyItemStyles::onEnter() {
    LyItemPicker::onEnter();
    const bool firstRestyle = PlayerData::getInstance()->getFixItemCnt() == 0;
    for (QCoreLayer* arrow : arrows_)
        if (arrow != nullptr) arrow->setVisible(firstRestyle);
    if (firstRestyle) {
        if (btnNo_ != nullptr) btnNo_->setVisible(false);
        // Relative to where the button stands: from y 100 it goes to 150.
        if (btnOk_ != nullptr) btnOk_->setPositionY(btnOk_->getPositionY() + kOkLift);
    }
    const std::string first = group_.empty() ? std::string() : group_.front();
    // The first item speaks for the group: its style becomes the start style for all the items.
    startStyle_ = recordOf(mapItem(first), first).styleIdx;
    // Goes the same way as a player's choice, so merely opening the picker already previews the
    // style, calls addTaskChooseTime and sets an end type.
    setSelectStyle(startStyle_);
    analytics()->lyItemStyleOnEnter();
}

void LyItemStyles::setSelectStyle(int32_t styleIdx) {
    analytics()->addTaskChooseTime();
    // An index outside 0 to 2 skips the cells and the end type, but still becomes the current
    // style and is shown on the group.
    if (styleIdx >= 0 && styleIdx < 3) {
        for (int32_t i = 0; i < 3; ++i)
            if (cells_[i] != nullptr) cells_[i]->setSelect(i == styleIdx);
        // Style 0 gives the enum value 1, style 1 gives 2 and style 2 gives 3.
        analytics()->setTaskEndType(static_cast<TaskEndType>(styleIdx + 1));
    }
    curStyle_ = styleIdx;
    // Previews pass no end callback, so however often the player switches, finishCnt_ is not
    // affected.
    for (const std::string& name : group_)
        if (MapItem* item = mapItem(name)) item->showStyleUI(styleIdx, ITEM_UI_SWOP, nullptr);
}

void LyItemStyles::onBtnNo() {
    engine::Log::write(engine::LogLevel::Info, "building", "[building] LyItemStyles_btnNo");
    confirmed_ = false;
    cancelItemsStyle();
    analytics()->lyItemStyleClose();
    analytics()->setTaskEndType(TASK_END_TYPE_0);
    analytics()->eventTaskEnd();
    closeLayer();
}

void LyItemStyles::cancelItemsStyle() {
    for (const std::string& name : group_) {
        MapItem* item = mapItem(name);
        const s_play_item_data record = recordOf(item, name);
        if (item != nullptr) {
            // The look follows how far the item had got: a finished one shows a style, an
            // unfinished one at step 2 shows step 2, and one at step 0 shows its look from before
            // building.
            if (record.buildFinish != 0) {
                item->showStyleUI(startStyle_, ITEM_UI_IDLE, nullptr);
            } else if (record.buildStep >= 1) {
                item->showBuildUI(record.buildStep, ITEM_UI_IDLE, nullptr);
            } else {
                item->showPreBuildUI();
            }
        }
        // Counted here because the idle looks above are given no end callback. It stands outside
        // the null test so that an item missing from the map is counted too.
        checkItemsFinishCnt();
    }
}

void LyItemStyles::onBtnOk() {
    engine::Log::write(engine::LogLevel::Info, "building", "[building] LyItemStyles_btnOk");
    // Set first, since playing the group can call the finish callback straight away when its items
    // are not on the map.
    confirmed_ = true;
    confirmItemsStyle();
    analytics()->lyItemStyleClose();
    closeLayer();
}

void LyItemStyles::confirmItemsStyle() {
    setCanFix(false);
    const std::string first = group_.empty() ? std::string() : group_.front();
    // Nothing needs building only if the choice equals the start style and the first item is
    // already built. Start 1 and choice 1 on a built item settle to idle together; choice 2, or
    // choice 1 on an unbuilt item, plays the process state with the gap time.
    const bool keepsBuiltStyle = curStyle_ == startStyle_ && recordOf(mapItem(first), first).buildFinish != 0;
    const int32_t style = keepsBuiltStyle ? startStyle_ : curStyle_;
    const ItemUIState state = keepsBuiltStyle ? ITEM_UI_IDLE : ITEM_UI_PROCESS;
    // The previews of the whole group go before the first animation starts. Otherwise later items
    // would keep showing the chosen style until their turn: with a gap of 0.5, the third would do
    // so for a second.
    if (state == ITEM_UI_PROCESS)
        for (const std::string& name : group_)
            if (MapItem* item = mapItem(name)) item->removeUiNode();
    playOnGroup(keepsBuiltStyle ? 0 : gapTime_, [style, state](MapItem* item, std::function<void()> done) {
        item->showStyleUI(style, state, std::move(done));
    });
}

LyItemStylesLoader* LyItemStylesLoader::create() {
    auto* loader = new (std::nothrow) LyItemStylesLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* LyItemStylesLoader::createNode(engine::Node*, engine::LayoutReader*) { return LyItemStyles::create(); }

}  // namespace building
