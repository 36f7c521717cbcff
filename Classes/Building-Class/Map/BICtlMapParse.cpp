/*
 * Loads one map's description files into tables and answers lookups by item, room or point.
 * parseMap clears the old tables, then reads configurations, placements, pack versions, room tasks
 * and room items; each placement also yields a touch polygon in map coordinates. Lookups return
 * pointers into these tables, so a parse of another index makes them dangle. The item and pack
 * lookups also report to the module bus on each call.
 */
#include "Building-Class/Map/BICtlMapParse.h"

#include <algorithm>

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BIDefineVar.h"
#include "Building-Class/Map/BIItemCfgReader.h"
#include "Building-Class/Map/BIMapInfoReader.h"
#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace building {
namespace {

constexpr const char* kTag = "CtlMapParse";

void report(const std::string& text) { ModuleBusMgr::getInstance()->getModuleBus()->reportLog(text); }

// A missing file is passed on as an empty optional, so parseObject handles that case.
json11::Json readObject(MapJson& json) { return json.parseObject(MapJson::readFile(json.file())); }

// Crossings of a ray from the point toward +x with the polygon's edges; odd means inside.
bool polygonContains(const std::vector<engine::Vec2>& points, const engine::Vec2& point) {
    const double x = point.x;
    const double y = point.y;
    int crossings = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const double x1 = points[i].x, y1 = points[i].y;
        const double x2 = points[(i + 1) % points.size()].x, y2 = points[(i + 1) % points.size()].y;
        // Horizontal edges are skipped, which also avoids dividing by zero below. The lower end
        // counts and the upper does not, so a ray through a vertex joining a rising pair of edges
        // crosses once, not twice.
        if (y1 == y2 || y < std::min(y1, y2) || y >= std::max(y1, y2)) continue;
        // For the square (0,0), (4,0), (4,4), (0,4) and the point (1,2), the right edge is met at
        // x = 4 and counts, the left at x = 0 does not: one crossing, inside. From (5,2) there are
        // none.
        if ((y - y1) * (x2 - x1) / (y2 - y1) + x1 > x) ++crossings;
    }
    return crossings % 2 == 1;
}

}  // namespace

CtlMapParse* CtlMapParse::getInstance() {
    static CtlMapParse instance;
    return &instance;
}

void CtlMapParse::parseMap(MapIdx mapIdx) {
    if (mapIdx == mapIdx_) return;
    // Recorded before reading, so a second call with the same index does nothing even if a file
    // was faulty the first time.
    mapIdx_ = mapIdx;
    clearVar();
    // Another index leaves the tables empty.
    if (mapIdx != MAP_IDX_1) return;
    MapFileFaults faults;
    // The configurations come first: each placement builds its touch polygon from its configuration.
    readItemCfgs(faults);
    readItemInfos(faults);
    readZipMd5(faults);
    readRoomTasks(faults);
    readRoomItems(faults);
}

// Pointers handed out earlier by the lookups are invalid after this.
void CtlMapParse::clearVar() {
    mapSize_ = engine::Size();
    itemCfgs_.clear();
    md5Cfgs_.clear();
    roomTasks_.clear();
    itemNames_.clear();
    itemInfos_.clear();
    touchInfos_.clear();
    roomItems_.clear();
}

void CtlMapParse::readItemCfgs(MapFileFaults& faults) {
    MapJson json(ItemCfgReader::kFile, faults);
    DefineVar::logLap("initItemCfgs-1");
    // Reading is kept apart from parsing so that the laps time the two separately.
    const std::optional<std::string> text = MapJson::readFile(json.file());
    DefineVar::logLap("initItemCfgs-2");
    itemCfgs_ = ItemCfgReader::read(json.parseObject(text), json);
    DefineVar::logLap("initItemCfgs-3");
}

void CtlMapParse::readItemInfos(MapFileFaults& faults) {
    MapJson json(MapInfoReader::kItemInfosFile, faults);
    DefineVar::logLap("initItemInfos-1");
    const std::optional<std::string> text = MapJson::readFile(json.file());
    DefineVar::logLap("initItemInfos-2");
    MapPlacements placements = MapInfoReader::readItemInfos(json.parseObject(text), json);
    mapSize_ = placements.mapSize;
    for (s_map_item_info& info : placements.items) {
        // Checked here so that a stored placement always has its configuration, which
        // getMapItemCfg finds through cfgKey.
        if (itemCfgs_.count(info.cfgKey) == 0) {
            json.fault("itemInfos", "the placement of \"" + info.itemName + "\" names no configuration \"" +
                                        info.cfgKey + "\"; left out");
            continue;
        }
        // Copied first, because the move on the next line may empty info.itemName.
        const std::string name = info.itemName;
        itemInfos_.emplace(name, std::move(info));  // a repeated name keeps the first record
        itemNames_.push_back(name);
        // Needs the record already in itemInfos_, since it looks the item up by name.
        addTouchInfo(name);
    }
    DefineVar::logLap("initItemInfos-3");
}

void CtlMapParse::readZipMd5(MapFileFaults& faults) {
    MapJson json(MapInfoReader::kZipMd5File, faults);
    md5Cfgs_ = MapInfoReader::readZipMd5(readObject(json), json);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    for (const auto& [roomName, cfg] : md5Cfgs_) {
        const std::string baseName = MapInfoReader::packBaseName(cfg.zipUrl);
        if (baseName.empty()) {
            json.fault(roomName, "the pack name of zipUrl \"" + cfg.zipUrl + "\" is not a plain file name; no search path");
            continue;
        }
        // Added for each pack, downloaded or not, so the files of a pack unpacked later can be
        // found by relative name.
        files.addSearchPath(files.getWritablePath() + baseName);
    }
}

void CtlMapParse::readRoomTasks(MapFileFaults& faults) {
    MapJson json(MapInfoReader::kRoomTasksFile, faults);
    roomTasks_ = MapInfoReader::readRoomTasks(readObject(json), json);
}

void CtlMapParse::readRoomItems(MapFileFaults& faults) {
    MapJson json(MapInfoReader::kRoomItemsFile, faults);
    roomItems_ = MapInfoReader::readRoomItems(readObject(json), json);
}

// The pointer belongs to this object and lasts until the tables are cleared; null for an unknown
// name.
const s_map_item_info* CtlMapParse::getMapItemInfo(const std::string& itemName) const {
    report("CtlMapParse::getMapItemInfo: size:" + std::to_string(itemInfos_.size()) + "itemName:" + itemName);
    const auto it = itemInfos_.find(itemName);
    if (it != itemInfos_.end()) return &it->second;
    report("getMapItemInfo not find itemName:" + itemName);
    return nullptr;
}

const s_map_item_cfg* CtlMapParse::getMapItemCfg(const std::string& itemName) const {
    report("CtlMapParse::getMapItemCfg: size:" + std::to_string(itemCfgs_.size()) + "itemName:" + itemName);
    const s_map_item_info* info = getMapItemInfo(itemName);
    // Goes from item name to placement to configuration key, so several items can share one
    // configuration.
    const auto it = info == nullptr ? itemCfgs_.end() : itemCfgs_.find(info->cfgKey);
    if (it != itemCfgs_.end()) return &it->second;
    report("getMapItemCfg not find itemName:" + itemName);
    return nullptr;
}

const s_map_md5_cfg* CtlMapParse::getMapMd5Cfg(const std::string& roomName) const {
    report("CtlMapParse::getMapMd5Cfg: size:" + std::to_string(md5Cfgs_.size()) + "roomName:" + roomName);
    const auto it = md5Cfgs_.find(roomName);
    if (it != md5Cfgs_.end()) return &it->second;
    report("getMapMd5Cfg not find roomName:" + roomName);
    return nullptr;
}

// Builds a new map on each call, but its values point into roomTasks_ and must not outlive the
// tables.
std::map<std::string, const s_map_zip_tasks*> CtlMapParse::getMapRoomTask() const {
    std::map<std::string, const s_map_zip_tasks*> rooms;
    for (const auto& [roomName, tasks] : roomTasks_) rooms[roomName] = &tasks;
    return rooms;
}

// Returns a copy; an unknown room gives an empty list and a warning.
std::vector<std::string> CtlMapParse::getMapRoomItems(const std::string& roomName) const {
    const auto it = roomItems_.find(roomName);
    if (it != roomItems_.end()) return it->second;
    engine::Log::format(engine::LogLevel::Warning, kTag, "getMapRoomItems: no room \"%s\"", roomName.c_str());
    return {};
}

std::string CtlMapParse::getStyleIcon(const std::string& itemName, int index) const {
    const s_map_item_cfg* cfg = getMapItemCfg(itemName);
    if (cfg == nullptr) return "";
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index >= 0 && static_cast<size_t>(index) < cfg->styles.size()) return cfg->styles[index].icon;
    engine::Log::format(engine::LogLevel::Warning, kTag, "getStyleIcon: %s has no style %d", itemName.c_str(), index);
    return "";
}

std::string CtlMapParse::getPlayableIcon(const std::string& itemName, int index) const {
    const s_map_item_cfg* cfg = getMapItemCfg(itemName);
    if (cfg == nullptr) return "";
    // Same bounds rule as getStyleIcon, applied to the configuration's icons list.
    if (index >= 0 && static_cast<size_t>(index) < cfg->icons.size()) return cfg->icons[index];
    engine::Log::format(engine::LogLevel::Warning, kTag, "getPlayableIcon: %s has no icon %d", itemName.c_str(), index);
    return "";
}

std::string CtlMapParse::getItemNameByPoint(const engine::Vec2& point) const {
    // Runs backwards, so where polygons overlap the item placed later in the file wins.
    for (auto it = touchInfos_.rbegin(); it != touchInfos_.rend(); ++it) {
        // The bounding box is a cheap rejection before the polygon test; points on its border go
        // on to that test.
        if (point.x < it->minX || point.x > it->maxX || point.y < it->minY || point.y > it->maxY) continue;
        if (!polygonContains(it->points, point)) continue;
        // An unbuilt item takes the touch and answers nothing, so the items below stay untouched.
        if (!GVar::_lyMapDebugOpen && PlayerData::getInstance()->getItemData(it->itemName).buildFinish == 0) return "";
        return it->itemName;
    }
    return "";
}

// Gives the map offset that puts the item at the window's centre. With a 1000 by 600 window, an
// item at (300,200) and zoom 2, x is 500 - 600 = -100 and y is 300 - 400 = -100. An unknown item
// counts as (0,0) and gives (500,300).
engine::Vec2 CtlMapParse::getItemCenterPosition(const std::string& itemName, float zoom) const {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const s_map_item_info* info = getMapItemInfo(itemName);
    const engine::Vec2 pos = info == nullptr ? engine::Vec2() : info->pos;
    return engine::Vec2(window.width * 0.5f - pos.x * zoom, window.height * 0.5f - pos.y * zoom);
}

void CtlMapParse::addTouchInfo(const std::string& itemName) {
    const s_map_item_info* info = getMapItemInfo(itemName);
    const s_map_item_cfg* cfg = getMapItemCfg(itemName);
    // An item without touch points gets no entry and can never be hit. The check also guarantees
    // the front() used below.
    if (info == nullptr || cfg == nullptr || cfg->touchPoints.empty()) return;
    s_item_touch_info touch;
    touch.itemName = itemName;
    // Touch points are relative to the item: with the item at (100,50), the point (20,10) becomes
    // (120,60).
    for (const engine::Vec2& point : cfg->touchPoints) touch.points.push_back(point + info->pos);
    // Starts the box at a real point; starting at 0 would stretch it to the origin for items lying
    // away from it.
    touch.minX = touch.maxX = touch.points.front().x;
    touch.minY = touch.maxY = touch.points.front().y;
    for (const engine::Vec2& point : touch.points) {
        touch.minX = std::min(touch.minX, point.x);
        touch.maxX = std::max(touch.maxX, point.x);
        touch.minY = std::min(touch.minY, point.y);
        touch.maxY = std::max(touch.maxY, point.y);
    }
    touchInfos_.push_back(std::move(touch));
}

}  // namespace building
