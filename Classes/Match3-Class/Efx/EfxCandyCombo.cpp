/*
 * Ends a combination effect on the spot: both starts note origin and colour, then report hitting
 * and animation done back to back, so the node leaves its parent before start returns.
 */
#include "Match3-Class/Efx/EfxCandyCombo.h"

#include "Match3-Class/Grid/CtlGridMap.h"

void EfxCandyCombo::start(const s_candy_mes& first, const s_candy_mes& second) {
    originPos_ = engine::Vec2(first.x, first.y);
    color_ = static_cast<CANDY_COLOR>(first.color);
    CtlGridMap* map = CtlGridMap::getInstance();
    for (const s_candy_mes& record : {first, second}) {
        const engine::Vec2 cell(record.x, record.y);
        // A cell that a piece already fills keeps its state.
        if (map->getCtlGrid(cell) && map->getCandy(cell) == nullptr) map->setState(cell, GRID_STATE_EMPTY);
    }
    reduceEfxCounter();
    finishAni();
}

void EfxCandyCombo::start(const engine::Vec2& cell, CANDY_COLOR color) {
    originPos_ = cell;
    color_ = color;
    reduceEfxCounter();
    finishAni();
}
