#pragma once
// The ITEMBUILD story step: the group of the first item (its framing link, or the item alone)
// shows its next build step; when the item is then completely built, the player chooses its style
// (several styles) or the group shows its only style. A confirmed choice, or a build step that
// leaves more to build, counts a repaired item and ends the step a frame later; a cancelled choice
// cancels the whole task run. "wait_finish" picks whether the picker's closing or the end of the
// items' style animations ends the step. An item that is not on the map, or of a kind that shows
// no build steps, ends the step at once.
#include <string>
#include <vector>

#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotItemBuild : public TaskPlot {
public:
    static constexpr const char* kFinishKey = "PlotItemBuild::plotFinish";
    static constexpr const char* kCancelKey = "PlotItemBuild::taskCancel";

    static PlotItemBuild* create() { return createPlotNode<PlotItemBuild>(); }

    void initUI() override;

private:
    void built();
    void result(bool confirmed);

    std::string itemName_;
    std::vector<std::string> group_;
};

}  // namespace building
