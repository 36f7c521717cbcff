#pragma once
// The static description of the house map: its size, the placed items with their configurations,
// the rooms with their resource packs, tasks and items, and a touch polygon per item. Read once
// per map index from the five map files; lookups by item and room name answer pointers that stay
// valid until another map is loaded. Engine thread only.
//
// Every lookup of a placement, a configuration or a room pack first sends a report line through
// the module bus. A name its table does not hold answers null after a second line; the callers
// skip the name.
#include <map>
#include <string>
#include <vector>

#include "Building-Class/Map/BIMapIdx.h"
#include "Building-Class/Map/BIMapRecords.h"

namespace building {

class MapFileFaults;

class CtlMapParse {
public:
    static CtlMapParse* getInstance();

    // Loads the map description of the index unless it is the one already loaded. Another index
    // empties every table first (MAP_IDX_NONE leaves them empty). A missing or broken file leaves
    // its tables empty; every fault is logged with its file and place.
    void parseMap(MapIdx mapIdx);
    MapIdx getMapIdx() const { return mapIdx_; }

    const engine::Size& getMapSize() const { return mapSize_; }
    const std::vector<std::string>& getMapItemNames() const { return itemNames_; }
    const s_map_item_info* getMapItemInfo(const std::string& itemName) const;
    // The configuration named by the item's cfgKey.
    const s_map_item_cfg* getMapItemCfg(const std::string& itemName) const;
    const s_map_md5_cfg* getMapMd5Cfg(const std::string& roomName) const;
    std::map<std::string, const s_map_zip_tasks*> getMapRoomTask() const;
    // Empty, with a log line, for a room the map does not hold.
    std::vector<std::string> getMapRoomItems(const std::string& roomName) const;
    // The icon of a style or a playable variant; "" with a log line for an index outside the list.
    std::string getStyleIcon(const std::string& itemName, int index) const;
    std::string getPlayableIcon(const std::string& itemName, int index) const;

    // The item hit at a point in map coordinates, topmost first, or "". Outside developer mode an
    // unbuilt item answers "" and hides the items below it.
    std::string getItemNameByPoint(const engine::Vec2& point) const;
    // The scroll-content offset that brings the item to the window centre at the zoom.
    engine::Vec2 getItemCenterPosition(const std::string& itemName, float zoom) const;
    // Adds the item's touch polygon (its configuration's points moved to its position), if any.
    void addTouchInfo(const std::string& itemName);
    const std::vector<s_item_touch_info>& getTouchInfos() const { return touchInfos_; }

private:
    CtlMapParse() = default;

    void clearVar();
    void readItemCfgs(MapFileFaults& faults);
    void readItemInfos(MapFileFaults& faults);
    void readZipMd5(MapFileFaults& faults);
    void readRoomTasks(MapFileFaults& faults);
    void readRoomItems(MapFileFaults& faults);

    MapIdx mapIdx_ = MAP_IDX_NONE;
    engine::Size mapSize_;
    std::map<std::string, s_map_item_cfg> itemCfgs_;
    std::map<std::string, s_map_md5_cfg> md5Cfgs_;
    std::map<std::string, s_map_zip_tasks> roomTasks_;
    std::vector<std::string> itemNames_;
    std::map<std::string, s_map_item_info> itemInfos_;
    std::vector<s_item_touch_info> touchInfos_;
    std::map<std::string, std::vector<std::string>> roomItems_;
};

}  // namespace building
