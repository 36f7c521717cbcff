/*
 * Moves an item by an action on the item itself, while the step waits for the action's last call
 * to leave the map. The saved state is written before the movement starts, so it already describes
 * the end point.
 */
#include "Building-Class/Task/BIPlotItemMove.h"

#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Map/BIMapRecords.h"
#include "Building-Class/Task/BIItemStep.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"

namespace building {

void PlotItemMove::initUI() {
    const s_plot_data& data = getPlotInfo()->data;
    MapItem* item = ItemStep::mapItem(data.moveItem);
    if (item == nullptr) return skipPlot("no item " + data.moveItem + " on the map");
    s_play_item_data state = item->getItemData();
    state.referItem = data.referItem;
    state.offsetX = data.endPos.x;
    state.offsetY = data.endPos.y;
    ++state.moveCnt;
    item->setItemData(state);
    const std::string& reference = data.referItem.empty() ? data.moveItem : data.referItem;
    const s_map_item_info* placed = CtlMapParse::getInstance()->getMapItemInfo(reference);
    // With the reference at (100, 50), a start of (10, 0) and an end of (60, 20), the item goes
    // from (110, 50) to (160, 70) and saves the offset (60, 20). An unknown reference counts as
    // (0, 0).
    const engine::Vec2 origin = placed == nullptr ? engine::Vec2() : placed->pos;
    item->setPosition(origin + data.startPos);
    engine::RefPtr<PlotItemMove> self(this);
    item->runAction(engine::Sequence::create(
        engine::MoveTo::create(data.moveTime, origin + data.endPos), engine::CallFunc::create([self] {
            self->scheduleOnce([self](float) {
                if (self->getPlotInfo()->waitFinish) self->reportEnd();
                self->leaveMap();
            }, 1.0f / 60, kMovedKey);
        })));
    if (!getPlotInfo()->waitFinish) reportEnd();
}

}  // namespace building
