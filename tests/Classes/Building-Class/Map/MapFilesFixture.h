/*
 * Gives map tests their own set of map files and two ways to watch the parsers: the lines reported
 * to the module bus and the number of reads per file. SetUp empties the parsers, swaps bus_ in and
 * hooks FileUtils; putMap and the string builders then supply the JSON, and reads made while
 * parsing pass through the hooks. TearDown registers the previous bus again, because bus_ dies
 * with the fixture while the manager stays.
 */
#pragma once
// A fresh store and resource root per test (GameStoreFixture), a module bus that records its
// report lines, the map parsers emptied before and after, and a counter of reads per map file.
#include <map>
#include <string>
#include <vector>

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BIMapGrids.h"
#include "Building-Class/Map/BIModuleBusFake.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Classes/GameStoreFixture.h"
#include "engine/assets/FileUtils.h"

namespace game_test {

class RecordingBus : public building::ModuleBusFake {
public:
    void reportLog(const std::string& text) override { lines.push_back(text); }
    // rfind with position 0 can match at the start alone, so this is a prefix test: for "map", the
    // line "map x" counts and "a map" does not. An empty prefix counts all lines.
    size_t count(const std::string& prefix) const {
        size_t n = 0;
        for (const std::string& line : lines) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;
};

class MapFilesFixture : public GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        forgetMaps();
        // Must be fetched before bus_ is registered, or the bus to restore would be lost.
        previousBus_ = building::ModuleBusMgr::getInstance()->getModuleBus();
        building::ModuleBusMgr::getInstance()->registerModuleBus(&bus_);
        // One function serves both hooks, so a file is counted the same way whether it is read
        // from disk or from the assets.
        const auto counting = [this](const std::string& fullPath, const engine::FileUtils::RawFileReader& readRaw,
                                     std::vector<unsigned char>& out) {
            // Counts before reading, so a failed read counts too. The key is the text after the
            // last slash, which makes files of equal name in different folders share a count;
            // without a slash, npos + 1 is 0 and the whole path is the key.
            ++reads_[fullPath.substr(fullPath.rfind('/') + 1)];
            return readRaw(fullPath, out);
        };
        files().setFileReadHook(counting);
        files().setAssetReadHook(counting);
    }

    void TearDown() override {
        building::ModuleBusMgr::getInstance()->registerModuleBus(previousBus_);
        forgetMaps();
        GameStoreFixture::TearDown();
    }

    // Static and free of test state, so a test can also call it midway to make the next parse read
    // the files again.
    static void forgetMaps() {
        building::CtlMapParse::getInstance()->parseMap(building::MAP_IDX_NONE);
        building::MapGrids::getInstance()->parseGrids(building::MAP_IDX_NONE);
        building::GVar::_lyMapDebugOpen = false;
    }

    static building::CtlMapParse* map() { return building::CtlMapParse::getInstance(); }

    // Writes the five map description files (any left empty is not written).
    void putMap(const std::string& cfgs, const std::string& infos, const std::string& md5 = "{}",
                const std::string& roomTasks = "{}", const std::string& roomItems = "{}") {
        // Holds pointers to the arguments, which outlive the loop. Skipping an empty text leaves
        // the file missing in a fresh store, but does not remove one that an earlier call wrote.
        const std::pair<const char*, const std::string*> files[] = {
            {"map1_itemCfgs.json", &cfgs},      {"map1_itemInfos.json", &infos},
            {"map1_zipMd5Map.json", &md5},      {"map1_roomTaskMap.json", &roomTasks},
            {"map1_roomItemsMap.json", &roomItems}};
        for (const auto& [name, text] : files)
            if (!text->empty()) putResource(name, *text);
    }

    // One configuration with a touch polygon (item coordinates) and nothing else to show.
    static std::string cfgWithPolygon(const std::string& key, const std::string& points) {
        // Gives a single object member without outer braces; points is pasted as it stands and
        // must be a JSON array.
        return "\"" + key + "\": {\"itemType\": \"NORMAL\", \"anims\": {}, \"initAnim\": \"\", \"build\": [], " +
               "\"touchPoints\": " + points + "}";
    }
    // Coordinates and scale are written as quoted strings, not as JSON numbers.
    static std::string placement(const std::string& name, const std::string& cfgKey, const std::string& x,
                                 const std::string& y) {
        return "{\"itemName\": \"" + name + "\", \"cfgKey\": \"" + cfgKey + "\", \"pos\": {\"x\": \"" + x +
               "\", \"y\": \"" + y + "\"}, \"scale\": \"1\"}";
    }
    static std::string itemInfos(const std::vector<std::string>& placements, const std::string& size = "4000, 3000") {
        std::string list;
        for (const std::string& p : placements) list += (list.empty() ? "" : ", ") + p;
        // "4000, 3000" splits into "4000" and " 3000"; the space left over is allowed before a
        // JSON number.
        const size_t comma = size.find(',');
        return "{\"mapSize\": {\"width\": " + size.substr(0, comma) + ", \"height\": " + size.substr(comma + 1) +
               "}, \"itemInfos\": [" + list + "]}";
    }

    // Uses find, so asking about a file that was never read gives 0 and adds no entry.
    int reads(const std::string& fileName) const {
        const auto it = reads_.find(fileName);
        return it == reads_.end() ? 0 : it->second;
    }

    RecordingBus bus_;
    building::ModuleBus* previousBus_ = nullptr;
    std::map<std::string, int> reads_;
};

}  // namespace game_test
