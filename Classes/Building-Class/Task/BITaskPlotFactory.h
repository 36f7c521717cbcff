#pragma once
// Makes the story step of a plot record: the class of its kind, autoreleased, already given the
// record (so a step without delay has started its action on return). Null for a kind outside
// the twelve.
#include "Building-Class/Task/BITaskInfo.h"

namespace building {

class TaskPlot;

class TaskPlotFactory {
public:
    static TaskPlot* createTaskPlot(const s_plot_info& plot);
};

}  // namespace building
