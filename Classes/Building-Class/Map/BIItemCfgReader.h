#pragma once
// Reads the item configuration file ("map1_itemCfgs.json" for map 1): one configuration per
// member, in key order, with its visuals, build steps, playable variants, styles and touch
// polygon. A configuration with a missing required key, or a touch point of fewer than two
// entries, is left out with a fault; so is nothing else.
#include <map>
#include <string>

#include "Building-Class/Map/BIMapJson.h"
#include "Building-Class/Map/BIMapRecords.h"

namespace building {

class ItemCfgReader {
public:
    static constexpr const char* kFile = "map1_itemCfgs.json";

    static std::map<std::string, s_map_item_cfg> read(const json11::Json& root, MapJson& json);
    // The item type of an "itemType" word; 0 for any other text.
    static ItemType itemTypeOf(const std::string& word);
};

}  // namespace building
