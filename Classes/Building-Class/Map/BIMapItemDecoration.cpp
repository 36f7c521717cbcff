/*
 * Shows the initial animation and applies the placement with its scale, once, whatever the saved
 * progress says; uiInited_ makes later initUI calls do nothing.
 */
#include "Building-Class/Map/BIMapItemDecoration.h"

namespace building {

std::string MapItemDecoration::getPreloadImg() { return getImgByAnimName(getInitAnimName()); }

void MapItemDecoration::initUI() {
    if (uiInited_) return;
    uiInited_ = true;
    showInitUI();
    placeOnMap(true);
}

// The previous visual stays.
void MapItemDecoration::showInitUI() {
    if (!getInitAnimName().empty()) showAnim(getInitAnimName(), nullptr);
}

}  // namespace building
