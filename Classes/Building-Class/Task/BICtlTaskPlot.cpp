#include "Building-Class/Task/BICtlTaskPlot.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace building {

CtlTaskPlot* CtlTaskPlot::getInstance() {
    static CtlTaskPlot instance;
    return &instance;
}

void CtlTaskPlot::startTask(const std::string& taskName) { runningTask_ = taskName; }

void CtlTaskPlot::finishTask() {
    if (runningTask_.empty()) return;
    runningTask_.clear();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_BI_TASK_END);
}

}  // namespace building
