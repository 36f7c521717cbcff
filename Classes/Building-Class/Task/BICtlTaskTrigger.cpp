#include "Building-Class/Task/BICtlTaskTrigger.h"

namespace building {

CtlTaskTrigger* CtlTaskTrigger::getInstance() {
    static CtlTaskTrigger instance;
    return &instance;
}

std::string CtlTaskTrigger::getAutoRunTask() {
    if (autoRunTasks_.empty()) return "";
    std::string task = autoRunTasks_.front();
    autoRunTasks_.erase(autoRunTasks_.begin());
    return task;
}

}  // namespace building
