#pragma once
// The house task table, read once from the map's task file ("map1_taskInfos.json" for map 1):
// one record per task, by name, with its story steps, plays and stages; the star cost of all
// stages; and the framing links that tell the map which item group to frame when a step builds
// or restyles items. Each task is registered with the unlock rules as it enters the table, so a
// registration sees only the tasks whose names sort before it. Engine thread only.
//
// A plot that breaks a limit of the file format (a "type" outside the twelve words, a missing
// required key, a short point array, "toScale" 0, a variant plot without items) is left out with
// a log line, and so is a group naming a plot that is not in the pool and a stage naming a play
// that does not exist: what the runner and the step factory receive is always playable.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Building-Class/Map/BIMapIdx.h"
#include "Building-Class/Task/BITaskInfo.h"
#include "json/Json.h"

namespace building {

class CtlTaskParse {
public:
    static CtlTaskParse* getInstance();

    // Reads the task file of the map unless that map is the one last read. A missing or
    // unparsable file gives an empty table.
    void parseTask(MapIdx mapIdx);
    // The task's record, null when the table holds no task of that name. Valid until another
    // map is parsed.
    const s_task_info* getTaskInfo(const std::string& taskName) const;
    // The first framing link whose items hold the item; null (logged) when none does.
    const s_item_link* getItemsLink(const std::string& itemName) const;
    // The number of tasks and the star cost of all their stages, in decimal; the names in table
    // order. For the developer table.
    std::string getTotalTaskNum() const { return std::to_string(tasks_.size()); }
    std::string getTotalTaskStar() const { return std::to_string(totalStar_); }
    std::vector<std::string> getTakNames() const;
    // Deletes every record and link.
    void clearVar();

    // One plot object as a record. A plot that breaks the file format gives type
    // PLOT_TYPE_NONE and the reason in `fault`.
    static s_plot_info newPlotByJson(const json11::Json::object& plot, std::string* fault = nullptr);

private:
    CtlTaskParse() = default;

    void readTasks(const json11::Json& tasks);
    void addFramingLinks(const s_task_info& task, const PlayGroups& groups);

    MapIdx mapIdx_ = MAP_IDX_NONE;
    std::map<std::string, std::unique_ptr<s_task_info>> tasks_;
    std::vector<s_item_link> itemsLinks_;
    int32_t totalStar_ = 0;
};

}  // namespace building
