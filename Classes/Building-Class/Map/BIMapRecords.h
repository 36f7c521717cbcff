#pragma once
// The records of the house map description: item configurations with their visuals, build steps,
// variants, styles and touch polygon, the placed items, the room packs and room tasks. The map
// parser owns them; they live until another map is loaded.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace building {

// What kind of item a configuration makes.
enum ItemType : int32_t {
    ITEM_TYPE_NONE = 0,  // a missing or unknown "itemType": no item is made
    ITEM_TYPE_DECORATION = 1,
    ITEM_TYPE_NORMAL = 2,
    ITEM_TYPE_FLOOR = 3,
    ITEM_TYPE_PLAYABLE = 4,
    ITEM_TYPE_MOVEABLE = 5,
    ITEM_TYPE_SHADE = 6,
};

// One way of playing a visual: timelines drawn by weight.
struct s_item_ui_animCfg {
    std::string type;
    std::vector<std::string> tlsNames;
    std::vector<int32_t> tlsRatios;  // parallel to tlsNames
    bool loop = false;
    bool randomTl = false;
    float delay = 0;
};

// One visual of an item: "SPINE", "LAYOUT" or "IMG", made from the files name1 and name2.
struct s_item_ui_anim {
    std::string type;
    std::string name1;
    std::string name2;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<s_item_ui_animCfg> animCfgs;
};

// An animation group; each name is an entry of the configuration's anims. Build steps and
// playable groups have no change-over, so their swop is empty.
struct s_item_ui_anim_gp {
    std::string swop;
    std::string process;
    std::string idle;
};

// One style the player may choose.
struct s_item_ui_style {
    s_item_ui_anim_gp animGp;
    std::string icon;
    float delayDel = 0;
};

// One entry of the item configuration file.
struct s_map_item_cfg {
    std::string cfgKey;
    ItemType itemType = ITEM_TYPE_NONE;
    int32_t playableTempl = 0;  // 1 for the template "R1W1"
    std::vector<std::string> icons;
    std::map<std::string, s_item_ui_anim_gp> animGps;
    std::vector<int32_t> displayBitPosArr;
    std::map<std::string, s_item_ui_anim> anims;
    std::string initAnim;
    std::vector<s_item_ui_anim_gp> build;
    std::vector<s_item_ui_style> styles;
    std::vector<engine::Vec2> touchPoints;  // in item coordinates
};

// One placed item.
struct s_map_item_info {
    std::string itemName;
    std::string cfgKey;
    engine::Vec2 pos;
    float scale = 1;
    int32_t zOrder = 0;  // twice the item's index in the file
};

// One room's resource pack.
struct s_map_md5_cfg {
    std::string roomName;
    std::string md5;  // the version tag of the pack
    std::string zipUrl;
};

// One room's tasks.
struct s_map_zip_tasks {
    std::string roomName;
    std::vector<std::string> tasks;
    std::string tipTask;  // the task whose completion makes the room's pack due
    int32_t inApk = 0;    // not 0 when the room's resources also ship with the application
};

// One item's touch polygon in map coordinates, with its bounding box.
struct s_item_touch_info {
    std::string itemName;
    std::vector<engine::Vec2> points;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
};

}  // namespace building
