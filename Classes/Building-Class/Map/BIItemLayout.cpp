/*
 * Plays a layout's timelines as a chain, each callback starting the next index until nextTimeline
 * answers null.
 */
#include "Building-Class/Map/BIItemLayout.h"

#include "Building-Class/Common/Utils/BIQCoreLayer.h"

namespace building {

void ItemLayout::initUI(const s_item_ui_anim* entry) {
    ItemUI::initUI(entry);
    layer_ = QCoreLayer::Layer(entry->name1);
    // If the layer is null the visual stays empty, and playAnim returns at once.
    if (layer_ != nullptr) addChild(layer_);
    playAnim(0);
}

void ItemLayout::playAnim(int index) {
    if (layer_ == nullptr) return;
    const std::string* name = nextTimeline(index);
    if (name == nullptr) return;
    layer_->iPlayAnim(*name, [this, index](float) { playAnim(index + 1); }, "ffff" + std::to_string(index));
}

}  // namespace building
