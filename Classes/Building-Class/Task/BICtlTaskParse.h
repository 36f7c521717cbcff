#pragma once
// The house task table, read from the map's task file ("map1_taskInfos.json" for map 1): one
// record per task, by name. Engine thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Building-Class/Map/BIMapIdx.h"
#include "Building-Class/Task/BITaskInfo.h"

namespace building {

class CtlTaskParse {
public:
    static CtlTaskParse* getInstance();

    // Reads the task file of the map unless that map is the one already read. A missing or
    // unparsable file gives an empty table.
    void parseTask(MapIdx mapIdx);
    // The task's record, null when the table holds no task of that name. Valid until another
    // map is parsed.
    const s_task_info* getTaskInfo(const std::string& taskName) const;
    // The first framing link whose item list holds the item; null when none does.
    const s_item_link* getItemsLink(const std::string& itemName) const;
    // Appends a framing link (the house-tasks data brings them).
    void addItemsLink(s_item_link link) { itemsLinks_.push_back(std::move(link)); }
    // Deletes every record and link.
    void clearVar();

private:
    CtlTaskParse() = default;

    MapIdx mapIdx_ = MAP_IDX_NONE;
    std::map<std::string, std::unique_ptr<s_task_info>> tasks_;
    std::vector<s_item_link> itemsLinks_;
};

}  // namespace building
