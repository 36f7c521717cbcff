/*
 * Shows the cover's initial look and puts a newly loaded download button over it, playing its
 * entry animation.
 */
#include "Building-Class/Map/BIMapItemShade.h"

#include "Building-Class/Common/Utils/BIQCoreLayer.h"

namespace building {

std::string MapItemShade::getPreloadImg() { return getBuildablePreloadImg(); }

void MapItemShade::initUI() {
    if (uiInited_) return;
    uiInited_ = true;
    reloadRecord();
    showInitUI();
    placeOnMap(false);
}

void MapItemShade::showInitUI() {
    removeUiNode();
    if (!getInitAnimName().empty()) showAnim(getInitAnimName(), nullptr);
    // Calling this again replaces the button instead of stacking a second one; if the layout gives
    // none, getUpdateBtn returns null.
    if (updateBtn_ != nullptr) updateBtn_->removeFromParent();
    updateBtn_ = QCoreLayer::Layer(kUpdateBtnLayout);
    if (updateBtn_ == nullptr) return;
    updateBtn_->iPlayAnim("in");
    addChild(updateBtn_);
}

QCoreLayer* MapItemShade::getUpdateBtn() { return updateBtn_; }

}  // namespace building
