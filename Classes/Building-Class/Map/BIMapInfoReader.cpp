/*
 * Turns the parsed map description documents into plain records, handing each irregularity to the
 * MapJson passed in and carrying on with the rest. The four readers share no state, and each walks
 * one root document; the three room readers key their result by the root's member names. Deriving
 * a room pack's directory name from its address is separate, and ends in a check that refuses
 * names unfit for a single path component.
 */
#include "Building-Class/Map/BIMapInfoReader.h"

#include <utility>

#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace building {
namespace {

using json11::Json;

// Both key checks come before the first write, so on false info holds just what the caller put
// there and can be dropped whole. The z order is left to the caller, which knows the index.
bool readPlacement(const Json& entry, const std::string& place, MapJson& json, s_map_item_info& info) {
    if (!json.has(entry, {"itemName", "cfgKey", "pos", "scale"}, place)) return false;
    json.reportUnknownKeys(entry, {"itemName", "cfgKey", "pos", "scale"}, place);
    const Json& pos = entry["pos"];
    if (!json.has(pos, {"x", "y"}, MapJson::member(place, "pos"))) return false;
    info.itemName = entry["itemName"].string_value();
    info.cfgKey = entry["cfgKey"].string_value();
    info.pos = engine::Vec2(MapJson::decimalText(pos["x"]), MapJson::decimalText(pos["y"]));
    info.scale = MapJson::decimalText(entry["scale"]);
    return true;
}

// json11 answers an empty array for a value that is not an array and "" for an element that is not
// a string, so wrong types shorten or blank the list instead of failing.
std::vector<std::string> textsOf(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& item : array.array_items()) texts.push_back(item.string_value());
    return texts;
}

}  // namespace

MapPlacements MapInfoReader::readItemInfos(const Json& root, MapJson& json) {
    MapPlacements placements;
    json.has(root, {"mapSize", "itemInfos"}, "");  // each missing one is a fault; the rest is read
    json.reportUnknownKeys(root, {"mapSize", "itemInfos"}, "");
    const Json& size = root["mapSize"];
    // The count test keeps an absent mapSize, already reported above, from being reported again
    // for its width and height. Without both of these the size stays as default-constructed.
    if (root.object_items().count("mapSize") != 0 && json.has(size, {"width", "height"}, "mapSize"))
        placements.mapSize = engine::Size(static_cast<float>(size["width"].int_value()),
                                          static_cast<float>(size["height"].int_value()));
    const Json::array& items = root["itemInfos"].array_items();
    for (size_t i = 0; i < items.size(); ++i) {
        s_map_item_info info;
        // Taken from the file index, not from the number kept: if the second of three entries is
        // left out, the others still get 0 and 4.
        info.zOrder = static_cast<int32_t>(2 * i);
        const std::string place = MapJson::element("itemInfos", i);
        if (readPlacement(items[i], place, json, info)) {
            placements.items.push_back(std::move(info));
        } else {
            json.fault(place, "placement left out");
        }
    }
    return placements;
}

std::map<std::string, s_map_md5_cfg> MapInfoReader::readZipMd5(const Json& root, MapJson& json) {
    std::map<std::string, s_map_md5_cfg> rooms;
    for (const auto& [roomName, entry] : root.object_items()) {
        if (!entry.is_object()) {
            json.fault(roomName, "must be an object");
            continue;
        }
        json.reportUnknownKeys(entry, {"md5", "zipUrl"}, roomName);
        rooms[roomName] = s_map_md5_cfg{roomName, entry["md5"].string_value(), entry["zipUrl"].string_value()};
    }
    return rooms;
}

std::map<std::string, s_map_zip_tasks> MapInfoReader::readRoomTasks(const Json& root, MapJson& json) {
    std::map<std::string, s_map_zip_tasks> rooms;
    for (const auto& [roomName, entry] : root.object_items()) {
        if (!json.has(entry, {"tasks", "tipTask", "inApk"}, roomName)) {
            json.fault(roomName, "room left out");
            continue;
        }
        json.reportUnknownKeys(entry, {"tasks", "tipTask", "inApk"}, roomName);
        rooms[roomName] =
            s_map_zip_tasks{roomName, textsOf(entry["tasks"]), entry["tipTask"].string_value(), entry["inApk"].int_value()};
    }
    return rooms;
}

std::map<std::string, std::vector<std::string>> MapInfoReader::readRoomItems(const Json& root, MapJson& json) {
    std::map<std::string, std::vector<std::string>> rooms;
    for (const auto& [roomName, items] : root.object_items()) {
        // The room stays in the result with an empty list, since textsOf finds no elements in a
        // value that is not an array.
        if (!items.is_array()) json.fault(roomName, "must be an array of item names");
        rooms[roomName] = textsOf(items);
    }
    return rooms;
}

// The last "/" is cut first, so a dot in a directory name can't be taken for the extension:
// "packs/v1.0/room1.b.zip" gives "room1.b". A path ending in "/" leaves an empty name, which the
// final check answers with "".
std::string MapInfoReader::packBaseName(const std::string& zipUrl) {
    const size_t slash = zipUrl.rfind('/');
    std::string name = slash == std::string::npos ? zipUrl : zipUrl.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return isPlainFileName(name) ? name : "";
}

bool MapInfoReader::isPlainFileName(const std::string& name) { return KestrowTool::isPlainFileName(name); }

}  // namespace building
