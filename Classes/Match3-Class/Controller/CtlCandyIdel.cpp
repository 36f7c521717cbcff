#include "Match3-Class/Controller/CtlCandyIdel.h"

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"

CtlCandyIdel* CtlCandyIdel::getInstance() {
    static CtlCandyIdel instance;
    return &instance;
}

s_forbidden CtlCandyIdel::pairAt(const engine::Vec2& a, const engine::Vec2& b) const {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* first = map->getCtlGrid(a);
    CtlGrid* second = map->getCtlGrid(b);
    if (!first || !second || !first->canMerge() || !second->canMerge()) return {};
    GameCandy* p = first->getCandy();
    GameCandy* q = second->getCandy();
    if (!p || !q || p->getMergeType() == 0) return {};
    if (p->getMergeType() != q->getMergeType() || p->getColor() != q->getColor()) return {};
    return s_forbidden{true, p->getColor(), p->getMergeType()};
}

s_forbidden CtlCandyIdel::getForbiddenInfoByDir(const engine::Vec2& cell, MERGE_CHECK_DIR dir) const {
    const float x = cell.x;
    const float y = cell.y;
    switch (dir) {
        case MERGE_CHECK_UP: return pairAt({x, y - 1}, {x, y - 2});
        case MERGE_CHECK_DOWN: return pairAt({x, y + 1}, {x, y + 2});
        case MERGE_CHECK_LEFT: return pairAt({x - 1, y}, {x - 2, y});
        case MERGE_CHECK_RIGHT: return pairAt({x + 1, y}, {x + 2, y});
        case MERGE_CHECK_ROW_MID: return pairAt({x - 1, y}, {x + 1, y});
        case MERGE_CHECK_COLUMN_MID: return pairAt({x, y - 1}, {x, y + 1});
    }
    return {};
}

std::vector<s_forbidden> CtlCandyIdel::getForbiddenInfos(const engine::Vec2& cell) const {
    std::vector<s_forbidden> found;
    for (MERGE_CHECK_DIR dir : {MERGE_CHECK_UP, MERGE_CHECK_DOWN, MERGE_CHECK_LEFT, MERGE_CHECK_RIGHT,
                                MERGE_CHECK_COLUMN_MID, MERGE_CHECK_ROW_MID}) {
        s_forbidden pair = getForbiddenInfoByDir(cell, dir);
        if (pair.found) found.push_back(pair);
    }
    // A square is two pairs through its diagonal cell.
    const float x = cell.x;
    const float y = cell.y;
    const engine::Vec2 squares[4][4] = {
        {{x, y - 1}, {x - 1, y - 1}, {x - 1, y}, {x - 1, y - 1}},  // upper left
        {{x, y - 1}, {x + 1, y - 1}, {x + 1, y}, {x + 1, y - 1}},  // upper right
        {{x - 1, y}, {x - 1, y + 1}, {x, y + 1}, {x - 1, y + 1}},  // lower left
        {{x + 1, y}, {x + 1, y + 1}, {x, y + 1}, {x + 1, y + 1}},  // lower right
    };
    for (const auto& square : squares) {
        s_forbidden first = pairAt(square[0], square[1]);
        s_forbidden second = pairAt(square[2], square[3]);
        if (first.found && second.found) found.push_back(first);
    }
    return found;
}
