#pragma once
// Reads the four map description files besides the item configurations: the placements with the
// map size ("map1_itemInfos.json"), the room packs ("map1_zipMd5Map.json"), the room tasks
// ("map1_roomTaskMap.json") and the room items ("map1_roomItemsMap.json"). A record with a missing
// required key is left out with a fault.
#include <map>
#include <string>
#include <vector>

#include "Building-Class/Map/BIMapJson.h"
#include "Building-Class/Map/BIMapRecords.h"

namespace building {

struct MapPlacements {
    engine::Size mapSize;
    std::vector<s_map_item_info> items;  // file order; zOrder is twice the index in the file
};

class MapInfoReader {
public:
    static constexpr const char* kItemInfosFile = "map1_itemInfos.json";
    static constexpr const char* kZipMd5File = "map1_zipMd5Map.json";
    static constexpr const char* kRoomTasksFile = "map1_roomTaskMap.json";
    static constexpr const char* kRoomItemsFile = "map1_roomItemsMap.json";

    static MapPlacements readItemInfos(const json11::Json& root, MapJson& json);
    static std::map<std::string, s_map_md5_cfg> readZipMd5(const json11::Json& root, MapJson& json);
    static std::map<std::string, s_map_zip_tasks> readRoomTasks(const json11::Json& root, MapJson& json);
    static std::map<std::string, std::vector<std::string>> readRoomItems(const json11::Json& root, MapJson& json);

    // The base name of a room pack: the part of zipUrl after its last "/", cut before its last
    // ".". The pack is unpacked into a directory of that name under the writable path, so a name
    // that could leave it or is not a plain file name ("", ".", "..", a separator or a control
    // character) answers "".
    static std::string packBaseName(const std::string& zipUrl);
    // Not empty, ".", or "..", and without a separator or a control character.
    static bool isPlainFileName(const std::string& name);
};

}  // namespace building
