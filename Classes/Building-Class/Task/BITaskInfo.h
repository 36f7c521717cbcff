#pragma once
// One house task as the task file describes it.
#include <cstdint>
#include <string>
#include <vector>

namespace building {

// What unlocks a task: the level the player must have reached and the tasks finished before.
struct s_trigger_info {
    int32_t lvId = 0;
    std::vector<std::string> preTasks;
};

struct s_task_info {
    int32_t taskType = 1;  // 1 normal task, 2 auto task
    std::string iconPlist;
    std::string icon;
    std::string des;
    int32_t star = 0;  // stars one stage costs
    s_trigger_info trigger;
};

// A group of items restyled together and how the map frames it.
struct s_item_link {
    std::vector<std::string> itemNames;
    float gapTime = 0;  // seconds between the items' animations
    std::string centerItem;
    float offsetX = 0;
    float offsetY = 0;
};

}  // namespace building
