/*
 * Opens the map's variant picker for the first listed item and acts on its answer in result(). The
 * callback's RefPtr keeps the step alive while the player chooses.
 */
#include "Building-Class/Task/BIPlotItemPlay.h"

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BIMapItemPlayable.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "Building-Class/Task/BIItemStep.h"
#include "engine/base/RefPtr.h"

namespace building {

void PlotItemPlay::initUI() {
    const std::vector<std::string>& items = getPlotInfo()->data.playItems;
    if (items.empty()) return skipPlot("no item to choose a variant of");
    const std::string& itemName = items.front();
    // The cast gives null both for an item that is missing and for one of another kind, so one
    // check covers both.
    if (dynamic_cast<MapItemPlayable*>(ItemStep::mapItem(itemName)) == nullptr)
        return skipPlot("no playable item " + itemName + " on the map");
    engine::RefPtr<PlotItemPlay> self(this);
    const LyMap::PickerCallback done = [self](bool confirmed) { self->result(confirmed); };
    if (getPlotInfo()->waitFinish)
        GVar::_lyMap->showLyItemPlayable(itemName, nullptr, done);
    else
        GVar::_lyMap->showLyItemPlayable(itemName, done, nullptr);
}

void PlotItemPlay::result(bool confirmed) {
    if (confirmed) {
        PlayerData::getInstance()->updateFixItemCnt();
        scheduleOnce([this](float) {
            // The step is marked finished by hand and passed to playablePlotFinish in place of
            // finishPlot, so the runner decides what follows; leaveMap comes last.
            markFinished();
            CtlTaskPlot::getInstance()->playablePlotFinish(this);
            leaveMap();
        }, 1.0f / 60, kChosenKey);
        return;
    }
    scheduleOnce([this](float) {
        CtlTaskPlot::getInstance()->taskCancel();
        leaveMap();
    }, 1.0f / 60, kCancelKey);
}

}  // namespace building
