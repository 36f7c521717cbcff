#pragma once
// The board scan shared by the move search and the reshuffle: the board view's used rows from the
// top, each row from the left (the whole board while no view is up). Ties between equal candidates
// go to the first cell found in this order.
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/base/Geometry.h"

namespace board_scan {

// Calls visit(column, row) in scan order until it answers true; whether one did.
template <typename Visit>
bool anyColumnAndRow(Visit&& visit) {
    int minX = 0, maxX = CtlGridMap::COLUMNS - 1, minY = 0, maxY = CtlGridMap::ROWS - 1;
    if (const IG_TileMap* view = M3GVar::_IG_TileMap) {
        minX = view->getMapMinX();
        maxX = view->getMapMaxX();
        minY = view->getMapMinY();
        maxY = view->getMapMaxY();
    }
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            if (visit(x, y)) return true;
        }
    }
    return false;
}

// Calls visit(cell) in scan order until it answers true; whether one did.
template <typename Visit>
bool anyCell(Visit&& visit) {
    return anyColumnAndRow(
        [&visit](int x, int y) { return visit(engine::Vec2(static_cast<float>(x), static_cast<float>(y))); });
}

template <typename Visit>
void eachCell(Visit&& visit) {
    anyCell([&visit](const engine::Vec2& cell) {
        visit(cell);
        return false;
    });
}

}  // namespace board_scan
