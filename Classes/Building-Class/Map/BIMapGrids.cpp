/*
 * Reads the grid file into a table from cell to item names and answers two questions from it:
 * which cell a map coordinate falls in, and which items a cell lists. The map view asks them in
 * that order, turning its edges into cell indices and then walking the cells between. Bad entries
 * are reported as faults and skipped, so one of them does not cost the rest of the table.
 */
#include "Building-Class/Map/BIMapGrids.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Building-Class/Map/BIDefineVar.h"

namespace building {
namespace {

// The integer at the start of the text, as C's atoi reads it, held to the int range; "" is 0.
int32_t leadingInt(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // strtol already stops at the limits of long. These checks matter where long is wider than 32
    // bits.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// value / size truncated toward zero, held to the int range.
int32_t cellIndex(float value, int32_t size) {
    if (size == 0) return 0;
    // With a size of 500, 1249 gives 2 and -499 gives 0, so points just below zero share cell 0.
    const float index = std::trunc(value / static_cast<float>(size));
    if (!std::isfinite(index)) return 0;
    // As a float INT32_MAX rounds up to 2147483648, which no longer fits; hence the test includes
    // equality.
    if (index >= static_cast<float>(INT32_MAX)) return INT32_MAX;
    if (index <= static_cast<float>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(index);
}

}  // namespace

MapGrids* MapGrids::getInstance() {
    static MapGrids instance;
    return &instance;
}

void MapGrids::parseGrids(MapIdx mapIdx) {
    // Asking again for the current map keeps its table. A change clears it first, and an index
    // other than MAP_IDX_1 leaves it empty.
    if (mapIdx == mapIdx_) return;
    mapIdx_ = mapIdx;
    table_ = MapGridTable();
    if (mapIdx != MAP_IDX_1) return;
    MapFileFaults faults;
    MapJson json(kFile, faults);
    DefineVar::logLap("parseGrids-1");
    const std::optional<std::string> text = MapJson::readFile(kFile);
    DefineVar::logLap("parseGrids-2");
    table_ = readGrid(json.parseObject(text), json);
    DefineVar::logLap("parseGrids-3");
}

MapGridTable MapGrids::readGrid(const json11::Json& root, MapJson& json) {
    MapGridTable table;
    for (const auto& [key, value] : root.object_items()) {
        if (key == "conf") {
            json.reportUnknownKeys(value, {"grid_w", "grid_h"}, key);
            table.gridW = value["grid_w"].int_value();
            table.gridH = value["grid_h"].int_value();
            continue;
        }
        // The key "12x7" becomes column 12, row 7; "x7" has no column and is refused.
        const size_t x = key.find('x');
        if (x == std::string::npos || x == 0) {
            json.fault(key, "not a cell key (column x row); left out");
            continue;
        }
        const std::pair<int32_t, int32_t> cell(leadingInt(key.substr(0, x)), leadingInt(key.substr(x + 1)));
        std::vector<std::string> names;
        for (const json11::Json& name : value.array_items()) names.push_back(name.string_value());
        // Keys come in text order and the first entry for a cell wins: "02x3" precedes "2x3", and
        // both mean cell (2, 3).
        if (!table.cells.emplace(cell, std::move(names)).second)
            json.fault(key, "names a cell listed before; left out");
    }
    // A size of 0 would divide by zero: the index functions then put every point in cell 0.
    if (!root.object_items().empty() && (table.gridW == 0 || table.gridH == 0)) json.fault("conf", "grid_w or grid_h is missing or 0; every point is in cell 0");
    return table;
}

int32_t MapGrids::getGridIndexX(float x) const { return cellIndex(x, table_.gridW); }

int32_t MapGrids::getGridIndexY(float y) const { return cellIndex(y, table_.gridH); }

const std::vector<std::string>& MapGrids::getItemsInGrid(const engine::Vec2& cell) const {
    // The result is a reference, so an unlisted cell needs an empty list that outlives the call.
    static const std::vector<std::string> kNone;
    const auto it = table_.cells.find({static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y)});
    return it == table_.cells.end() ? kNone : it->second;
}

}  // namespace building
