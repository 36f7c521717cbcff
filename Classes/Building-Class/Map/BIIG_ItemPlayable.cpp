/*
 * Drives one picker cell from layout load to click. The loader creates the cell, onNodeLoaded
 * binds its parts and installs the click handler, and setItemMes has to run before onEnter, which
 * picks the icon and the look from the item name and bit. A click does not select the cell by
 * itself: it hands the index and bit to the owner, and selected_ changes only in setSelect. The
 * played state is not cached but read from the item's record on each call of hasPlayed.
 */
#include "Building-Class/Map/BIIG_ItemPlayable.h"

#include <new>

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyItemPlayable.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BIMapItem.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Sprite.h"

namespace building {

IG_ItemPlayable* IG_ItemPlayable::create() {
    auto* cell = new (std::nothrow) IG_ItemPlayable();
    if (cell && cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

IG_ItemPlayable* IG_ItemPlayable::Layer() {
    engine::NodeLoaderLibrary* library = QCoreLayer::createLoaderLibrary();
    library->registerNodeLoader("IG_ItemPlayable", IG_ItemPlayableLoader::create());
    return readLayer<IG_ItemPlayable>(kLayout, library, true);
}

void IG_ItemPlayable::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (node != this) return;
    arrow_ = boundMember<QCoreLayer>("jiantou", __FILE__, __func__, __LINE__);
    btnSelect_ = boundMember<QCoreBtn>("btnSelect", __FILE__, __func__, __LINE__);
    icon_ = boundMember<engine::Sprite>("icon", __FILE__, __func__, __LINE__);
    if (btnSelect_ == nullptr) return;
    btnSelect_->clickCallback = [this](QCoreBtn* clicked, int32_t) {
        clicked->ResetButton();
        engine::Log::format(engine::LogLevel::Info, "building", "[building] btnSelect_a:%d,%d", cellIdx_, bit_);
        // A cell without an owner, such as one fresh from Layer(), drops the click here.
        if (selected_ || hasPlayed() || owner_ == nullptr) return;
        owner_->setSelectIdx(cellIdx_, bit_);
        engine::Log::format(engine::LogLevel::Info, "building", "[building] btnSelect_b:%d,%d", cellIdx_, bit_);
    };
}

bool IG_ItemPlayable::onAssignLayoutCustomProperty(engine::Ref*, const std::string&, const engine::Value&) { return true; }

void IG_ItemPlayable::setItemMes(const std::string& itemName, int32_t cellIdx, int32_t bit) {
    itemName_ = itemName;
    cellIdx_ = cellIdx;
    bit_ = bit;
}

bool IG_ItemPlayable::hasPlayed() const {
    // Keeps the shift below within the width of the mask. With curPlayableNum 5 (binary 101), bits
    // 0 and 2 count as played and bit 1 does not.
    if (bit_ < 0 || bit_ > 30) return false;
    MapItem* item = GVar::_lyMap == nullptr ? nullptr : GVar::_lyMap->getMapItem(itemName_);
    // The item on the map answers first; without a map layer or without that item on it, the
    // record comes from PlayerData.
    const s_play_item_data record = item != nullptr ? item->getItemData() : PlayerData::getInstance()->getItemData(itemName_);
    return ((static_cast<uint32_t>(record.curPlayableNum) >> bit_) & 1u) != 0;
}

void IG_ItemPlayable::onEnter() {
    QCoreLayer::onEnter();
    const bool played = hasPlayed();
    if (icon_ != nullptr) {
        const std::string frame = CtlMapParse::getInstance()->getPlayableIcon(itemName_, bit_);
        icon_->setVisible(!frame.empty());
        icon_->setSpriteFrame(frame);
    }
    // The arrow needs both conditions: a fix item count of zero and a variant not yet played.
    if (arrow_ != nullptr) arrow_->setVisible(PlayerData::getInstance()->getFixItemCnt() == 0 && !played);
    iPlayAnim(played ? "wrong" : "unselected");
}

void IG_ItemPlayable::setSelect(bool selected) {
    // Deselecting is ignored as well, so the "wrong" look set in onEnter is not replaced by
    // "unselected".
    if (hasPlayed()) return;
    selected_ = selected;
    iPlayAnim(selected ? "selected" : "unselected");
}

IG_ItemPlayableLoader* IG_ItemPlayableLoader::create() {
    auto* loader = new (std::nothrow) IG_ItemPlayableLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* IG_ItemPlayableLoader::createNode(engine::Node*, engine::LayoutReader*) { return IG_ItemPlayable::create(); }

}  // namespace building
