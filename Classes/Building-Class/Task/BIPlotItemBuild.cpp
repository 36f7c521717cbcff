/*
 * Advances an item group by one build step and then settles its style. initUI starts the build
 * animations, built() runs after the last answering item and decides whether a style is needed,
 * and result() ends the step or cancels the run. The callbacks hold a RefPtr to the step, so it
 * outlives animations and picker even if its parent lets it go.
 */
#include "Building-Class/Task/BIPlotItemBuild.h"

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "Building-Class/Task/BIItemStep.h"
#include "engine/base/RefPtr.h"

namespace building {

void PlotItemBuild::initUI() {
    const std::vector<std::string>& items = getPlotInfo()->data.buildItems;
    if (items.empty()) return skipPlot("no item to build");
    itemName_ = items.front();
    MapItem* item = ItemStep::mapItem(itemName_);
    if (item == nullptr) return skipPlot("no item " + itemName_ + " on the map");
    if (!ItemStep::showsBuildSteps(item)) return skipPlot("item " + itemName_ + " shows no build steps");
    group_ = ItemStep::groupOf(itemName_);
    const s_play_item_data saved = PlayerData::getInstance()->getItemData(itemName_);
    // An item that is already complete has no step left to show, so the step goes straight to the
    // style.
    if (saved.buildFinish != 0) return built();
    engine::RefPtr<PlotItemBuild> self(this);
    // Only the last item of the group that answers carries the step on.
    MapItem* last = ItemStep::lastAnswering(group_);
    for (const std::string& name : group_) {
        MapItem* member = ItemStep::mapItem(name);
        if (member == nullptr) continue;
        MapItem::Callback then = nullptr;
        if (member == last) then = [self] { self->built(); };
        // Every member gets the step after the first item's saved one: a saved buildStep of 1
        // shows step 2 on the whole group.
        member->showBuildUI(saved.buildStep + 1, ITEM_UI_PROCESS, then);
    }
}

void PlotItemBuild::built() {
    MapItem* item = ItemStep::mapItem(itemName_);
    // The item's data is read afresh, since the build step just shown may have completed it. If
    // more remains to be built, no style is offered.
    if (item == nullptr || item->getItemData().buildFinish == 0) return result(true);
    const s_map_item_cfg* cfg = CtlMapParse::getInstance()->getMapItemCfg(itemName_);
    const size_t styles = cfg == nullptr ? 0 : cfg->styles.size();
    if (styles > 1) {
        engine::RefPtr<PlotItemBuild> self(this);
        const LyMap::PickerCallback done = [self](bool confirmed) { self->result(confirmed); };
        // The same callback goes into one of two slots, and the other stays null, so result() is
        // not called from both.
        if (getPlotInfo()->waitFinish)
            GVar::_lyMap->showLyItemStyles(itemName_, nullptr, done);
        else
            GVar::_lyMap->showLyItemStyles(itemName_, done, nullptr);
        return;
    }
    // result() only schedules the end for a frame later, so the single style (index 0) is already
    // set on the group when finishPlot runs.
    result(true);
    if (styles == 1) {
        for (const std::string& name : group_)
            if (MapItem* member = ItemStep::mapItem(name)) member->showStyleUI(0, ITEM_UI_IDLE, nullptr);
    }
}

void PlotItemBuild::result(bool confirmed) {
    if (confirmed) {
        PlayerData::getInstance()->updateFixItemCnt();
        scheduleOnce([this](float) { finishPlot(); }, 1.0f / 60, kFinishKey);
        return;
    }
    scheduleOnce([this](float) {
        CtlTaskPlot::getInstance()->taskCancel();
        leaveMap();
    }, 1.0f / 60, kCancelKey);
}

}  // namespace building
