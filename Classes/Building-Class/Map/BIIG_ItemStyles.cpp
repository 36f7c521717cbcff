/*
 * Shows one style's icon and turns a click into a request to the owning picker. onNodeLoaded binds
 * the button and icon and sets the click handler; setItemStyle has to come before onEnter, since
 * the icon is looked up on entry and not when the style is set. The handler leaves selected_ and
 * the look alone, as both change only in setSelect.
 */
#include "Building-Class/Map/BIIG_ItemStyles.h"

#include <new>

#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyItemStyles.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Sprite.h"

namespace building {

IG_ItemStyles* IG_ItemStyles::create() {
    auto* cell = new (std::nothrow) IG_ItemStyles();
    if (cell && cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

IG_ItemStyles* IG_ItemStyles::Layer() {
    engine::NodeLoaderLibrary* library = QCoreLayer::createLoaderLibrary();
    library->registerNodeLoader("IG_ItemStyles", IG_ItemStylesLoader::create());
    return readLayer<IG_ItemStyles>(kLayout, library, true);
}

void IG_ItemStyles::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (node != this) return;
    btnSelect_ = boundMember<QCoreBtn>("btnSelect", __FILE__, __func__, __LINE__);
    icon_ = boundMember<engine::Sprite>("icon", __FILE__, __func__, __LINE__);
    // Without the button the cell still shows its icon but takes no clicks.
    if (btnSelect_ == nullptr) return;
    btnSelect_->clickCallback = [this](QCoreBtn* clicked, int32_t) {
        clicked->ResetButton();
        // A click on the style already selected is dropped, so the owner does not hear of the same
        // choice twice.
        if (selected_ || owner_ == nullptr) return;
        owner_->setSelectStyle(styleIdx_);
        engine::Log::format(engine::LogLevel::Info, "building", "[building] _btnSelect:%d", styleIdx_);
    };
}

bool IG_ItemStyles::onAssignLayoutCustomProperty(engine::Ref*, const std::string&, const engine::Value&) { return true; }

void IG_ItemStyles::onEnter() {
    QCoreLayer::onEnter();
    if (icon_ == nullptr) return;
    // A style the item's configuration does not list has no icon.
    const std::string frame = CtlMapParse::getInstance()->getStyleIcon(itemName_, styleIdx_);
    icon_->setVisible(!frame.empty());
    icon_->setSpriteFrame(frame);
}

void IG_ItemStyles::setItemStyle(const std::string& itemName, int32_t styleIdx) {
    itemName_ = itemName;
    styleIdx_ = styleIdx;
}

// onEnter starts no animation of its own here, so the selected or unselected look begins with this
// call.
void IG_ItemStyles::setSelect(bool selected) {
    selected_ = selected;
    iPlayAnim(selected ? "selected" : "unselected");
}

IG_ItemStylesLoader* IG_ItemStylesLoader::create() {
    auto* loader = new (std::nothrow) IG_ItemStylesLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* IG_ItemStylesLoader::createNode(engine::Node*, engine::LayoutReader*) { return IG_ItemStyles::create(); }

}  // namespace building
