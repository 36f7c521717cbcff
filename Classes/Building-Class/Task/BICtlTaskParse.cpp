#include "Building-Class/Task/BICtlTaskParse.h"

#include "engine/assets/FileUtils.h"
#include "json/Json.h"

namespace building {
namespace {

using json11::Json;

std::string taskFileName(MapIdx mapIdx) { return mapIdx == MAP_IDX_1 ? "map1_taskInfos.json" : ""; }

s_trigger_info readTrigger(const Json& trigger) {
    s_trigger_info info;
    info.lvId = trigger["lvId"].int_value();
    for (const Json& name : trigger["preTasks"].array_items()) info.preTasks.push_back(name.string_value());
    return info;
}

std::unique_ptr<s_task_info> readTask(const Json& task) {
    auto info = std::make_unique<s_task_info>();
    info->taskType = task["taskType"].string_value() == "AUTO" ? 2 : 1;
    info->iconPlist = task["iconPlist"].string_value();
    info->icon = task["icon"].string_value();
    info->des = task["des"].string_value();
    info->star = task["star"].int_value();
    info->trigger = readTrigger(task["trigger"]);
    return info;
}

}  // namespace

CtlTaskParse* CtlTaskParse::getInstance() {
    static CtlTaskParse instance;
    return &instance;
}

void CtlTaskParse::parseTask(MapIdx mapIdx) {
    if (mapIdx == mapIdx_) return;
    mapIdx_ = mapIdx;
    clearVar();
    const std::string fileName = taskFileName(mapIdx);
    if (fileName.empty()) return;
    std::string error;
    const Json tasks = Json::parse(engine::FileUtils::getInstance().getStringFromFile(fileName), error);
    for (const auto& [name, task] : tasks.object_items()) tasks_[name] = readTask(task);
}

const s_task_info* CtlTaskParse::getTaskInfo(const std::string& taskName) const {
    const auto it = tasks_.find(taskName);
    return it == tasks_.end() ? nullptr : it->second.get();
}

const s_item_link* CtlTaskParse::getItemsLink(const std::string& itemName) const {
    for (const s_item_link& link : itemsLinks_)
        for (const std::string& name : link.itemNames)
            if (name == itemName) return &link;
    return nullptr;
}

void CtlTaskParse::clearVar() {
    tasks_.clear();
    itemsLinks_.clear();
}

}  // namespace building
