#pragma once
// Selects a house map. Only map 1 exists in the data ("map1_" file names); parsers remember the
// index they have loaded, MAP_IDX_NONE at first.
#include <cstdint>

namespace building {

enum MapIdx : int32_t {
    MAP_IDX_NONE = 0,
    MAP_IDX_1 = 1,
};

}  // namespace building
