#pragma once
// The house map's spatial index: the map cut into cells of grid_w by grid_h points, with the
// names of the items lying in each cell, read from the map's grid file ("map1_grid.json").
// Cell (i, j) covers x from i * grid_w and y from j * grid_h. Engine thread only.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Building-Class/Map/BIMapIdx.h"
#include "Building-Class/Map/BIMapJson.h"
#include "engine/base/Geometry.h"

namespace building {

// What the grid file holds: the cell size and the item names per (column, row), ordered by
// column, then row.
struct MapGridTable {
    int32_t gridW = 0;
    int32_t gridH = 0;
    std::map<std::pair<int32_t, int32_t>, std::vector<std::string>> cells;
};

class MapGrids {
public:
    static constexpr const char* kFile = "map1_grid.json";

    static MapGrids* getInstance();

    // Reads the map's grid file unless that map is the one already loaded. A missing or broken
    // file leaves the table empty.
    void parseGrids(MapIdx mapIdx);
    MapIdx getMapIdx() const { return mapIdx_; }

    // x / grid_w truncated toward zero; 0 (one cell) while the grid has no cell size.
    int32_t getGridIndexX(float x) const;
    int32_t getGridIndexY(float y) const;
    // The item names of the cell (x = column, y = row), or the empty list; valid until the next load.
    const std::vector<std::string>& getItemsInGrid(const engine::Vec2& cell) const;
    // The grid never changes after loading.
    void updateItemsSize(const std::string&, const engine::Vec2&, const engine::Size&) {}
    void clearVar() { table_.cells.clear(); }

    int32_t getGridW() const { return table_.gridW; }
    int32_t getGridH() const { return table_.gridH; }

    // Reads a grid document: "conf" gives the cell size; every other key is "<column>x<row>".
    // A key without an "x" after its first character is left out, and of two keys naming one cell
    // the first in key order stays; each case is a fault.
    static MapGridTable readGrid(const json11::Json& root, MapJson& json);

private:
    MapGrids() = default;

    MapIdx mapIdx_ = MAP_IDX_NONE;
    MapGridTable table_;
};

}  // namespace building
