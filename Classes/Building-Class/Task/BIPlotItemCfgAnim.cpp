/*
 * Starts a named animation on a moveable item and leaves the map from its callback. With
 * waitFinish 0 the end is reported first, but the step itself stays until the animation is over.
 */
#include "Building-Class/Task/BIPlotItemCfgAnim.h"

#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Map/BIMapRecords.h"
#include "Building-Class/Task/BIItemStep.h"
#include "engine/base/RefPtr.h"

namespace building {

void PlotItemCfgAnim::initUI() {
    const s_plot_data& data = getPlotInfo()->data;
    MapItem* item = ItemStep::mapItem(data.itemName);
    if (item == nullptr || item->getItemType() != ITEM_TYPE_MOVEABLE)
        return skipPlot("no moveable item " + data.itemName + " on the map");
    if (!getPlotInfo()->waitFinish) reportEnd();
    engine::RefPtr<PlotItemCfgAnim> self(this);
    item->showUIByAnimName(data.animName, [self] {
        if (self->getPlotInfo()->waitFinish) self->reportEnd();
        self->leaveMap();
    });
}

}  // namespace building
