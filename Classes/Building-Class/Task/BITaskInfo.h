#pragma once
// One house task as the task file describes it: its unlock condition, its pool of story steps
// (plots), the plays that group them and the stages that pick a play.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace building {

// The kinds of story step; the value is what the task file's "type" word maps to.
enum PlotType : int32_t {
    PLOT_TYPE_NONE = 0,
    PLOT_TYPE_EMPTY = 1,
    PLOT_TYPE_ITEMBUILD = 2,
    PLOT_TYPE_ITEMPLAY = 3,
    PLOT_TYPE_ITEMMOVE = 4,
    PLOT_TYPE_ITEMCFGANIM = 5,
    PLOT_TYPE_DIALOGUE = 6,
    PLOT_TYPE_NEWDAY = 7,
    PLOT_TYPE_PLAYERNAME = 8,
    PLOT_TYPE_OFFSET = 9,
    PLOT_TYPE_TOGAME = 10,
    PLOT_TYPE_GUIDE = 11,
    PLOT_TYPE_CCBANIM = 12,
};

// One line of a dialogue: the pictures and names of the two speakers, and the words.
struct s_dialog_info {
    std::string r1Pic;
    std::string r1Name;
    std::string r2Pic;
    std::string r2Name;
    std::string words;
};

// The parameters of a story step; only the group of the step's own kind is filled.
struct s_plot_data {
    // OFFSET: the item to centre on, the offset from it (already divided by the zoom), the zoom.
    std::string centerItem;
    engine::Vec2 offsetPos;
    float toScale = 0;
    float offsetTime = 0;
    // ITEMBUILD
    std::vector<std::string> buildItems;
    float buildGapTime = 0;
    // ITEMPLAY: the chosen variant's animation group names the play to run next.
    std::vector<std::string> playItems;
    float playGapTime = 0;
    std::map<std::string, std::string> triggerPlays;
    // ITEMMOVE: the points are relative to referItem.
    std::string moveItem;
    std::string referItem;
    engine::Vec2 startPos;
    engine::Vec2 endPos;
    float moveTime = 0;
    // ITEMCFGANIM
    std::string itemName;
    std::string animName;
    // DIALOGUE
    std::vector<s_dialog_info> dialogInfos;
    // GUIDE
    std::string guideLayout;
    std::string guideAnimName;
    // CCBANIM
    std::string animLayout;
};

// One story step.
struct s_plot_info {
    PlotType type = PLOT_TYPE_NONE;
    // False: the step reports its end right after starting its action; true: when it is over.
    bool waitFinish = false;
    float delay = 0;  // seconds from the step's creation to the start of its action
    s_plot_data data;
};

// One stage: the play it runs and the day experience its end awards.
struct s_play_info {
    std::string name;
    int32_t exp = 0;
};

// What unlocks a task: the level the player must have reached and the tasks finished before.
struct s_trigger_info {
    int32_t lvId = 0;
    std::vector<std::string> preTasks;
};

// A play runs its groups one after another, the plots of one group together.
using PlotGroup = std::vector<std::string>;
using PlayGroups = std::vector<PlotGroup>;

struct s_task_info {
    int32_t taskType = 1;  // 1 normal task, 2 auto task
    std::string iconPlist;
    std::string icon;
    std::string des;
    int32_t star = 0;  // stars one stage costs
    s_trigger_info trigger;
    std::map<std::string, s_plot_info> plotPool;
    std::map<std::string, PlayGroups> plays;
    std::vector<s_play_info> stagePlays;
};

// A group of items built or restyled together and how the map frames it: the centre and offset
// of the last OFFSET step before it in its stage.
struct s_item_link {
    std::vector<std::string> items;
    float gapTime = 0;  // seconds between the items' animations
    std::string centerItem;
    engine::Vec2 offset;
};

}  // namespace building
