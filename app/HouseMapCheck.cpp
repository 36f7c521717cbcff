/*
 * Reads the six house map files of an asset folder with the game's readers and returns what they
 * complain about. A first pass only looks for the files; if none exists the run ends with no
 * faults. Otherwise each file is parsed and read in turn, and the readers and the two cross-checks
 * here report into one collector, which is copied out at the end.
 */
#include "HouseMapCheck.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "Building-Class/Map/BIItemCfgReader.h"
#include "Building-Class/Map/BIMapGrids.h"
#include "Building-Class/Map/BIMapInfoReader.h"

namespace marlowen {

namespace fs = std::filesystem;

namespace {

using building::MapInfoReader;
using building::MapJson;

// Each name here is also opened in `run`, so a new map file needs both places.
const char* const kMapFiles[] = {building::ItemCfgReader::kFile,  MapInfoReader::kItemInfosFile,
                                 MapInfoReader::kZipMd5File,      MapInfoReader::kRoomTasksFile,
                                 MapInfoReader::kRoomItemsFile,   building::MapGrids::kFile};

// Null means the file could not be opened; an empty file gives an empty string instead.
std::optional<std::string> readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::vector<AssetFault> HouseMapCheck::run(const std::string& assetFolder, int& filesRead) {
    filesRead = 0;
    bool any = false;
    for (const char* name : kMapFiles) any = any || fs::exists(fs::path(assetFolder) / name);
    if (!any) return {};

    building::MapFileFaults faults(false);
    // A file that cannot be opened still goes to the parser, as null text, and is not counted; one
    // that opens counts even if its content is bad.
    const auto open = [&](const char* name) {
        MapJson json(name, faults);
        const std::optional<std::string> text = readText(fs::path(assetFolder) / name);
        if (text) ++filesRead;
        return std::make_pair(json, json.parseObject(text));
    };
    auto [cfgJson, cfgRoot] = open(building::ItemCfgReader::kFile);
    // Kept because the item infos read next are looked up in it by `cfgKey`.
    const auto cfgs = building::ItemCfgReader::read(cfgRoot, cfgJson);
    auto [infoJson, infoRoot] = open(MapInfoReader::kItemInfosFile);
    for (const building::s_map_item_info& info : MapInfoReader::readItemInfos(infoRoot, infoJson).items)
        if (cfgs.count(info.cfgKey) == 0)
            infoJson.fault("itemInfos", "\"" + info.itemName + "\" names no configuration \"" + info.cfgKey + "\"");
    auto [md5Json, md5Root] = open(MapInfoReader::kZipMd5File);
    for (const auto& [room, cfg] : MapInfoReader::readZipMd5(md5Root, md5Json))
        if (MapInfoReader::packBaseName(cfg.zipUrl).empty())
            md5Json.fault(room, "zipUrl \"" + cfg.zipUrl + "\" names no plain pack file");
    auto [taskJson, taskRoot] = open(MapInfoReader::kRoomTasksFile);
    // The returned tasks are dropped: the read is made for the faults it reports.
    MapInfoReader::readRoomTasks(taskRoot, taskJson);
    auto [itemsJson, itemsRoot] = open(MapInfoReader::kRoomItemsFile);
    MapInfoReader::readRoomItems(itemsRoot, itemsJson);
    auto [gridJson, gridRoot] = open(building::MapGrids::kFile);
    building::MapGrids::readGrid(gridRoot, gridJson);

    std::vector<AssetFault> result;
    for (const building::MapFileFault& fault : faults.all()) result.push_back({fault.file, fault.place, fault.message});
    return result;
}

}  // namespace marlowen
