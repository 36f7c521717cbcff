/*
 * Gives clearing effects their live count, their shared way of hitting a cell and their shared
 * ending: two flags raised by separate calls, each of which then checks whether the other is up
 * too.
 */
#include "Match3-Class/Efx/EfxCandyDie.h"

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"

int32_t EfxCandyDie::_count = 0;

EfxCandyDie::EfxCandyDie() { ++_count; }

EfxCandyDie::~EfxCandyDie() { --_count; }

void EfxCandyDie::start(const engine::Vec2&, CANDY_COLOR) {}

void EfxCandyDie::start(const s_candy_mes&, const s_candy_mes&) {}

void EfxCandyDie::beatObj(const engine::Vec2& cell, const engine::Vec2& hitPos) {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* grid = map->getCtlGrid(cell);
    if (grid == nullptr || !grid->canBeat()) return;
    if (!grid->isTileLock()) {
        if (GameCandy* candy = map->getCandy(cell)) {
            candy->beatBySpe(efxType_, hitPos);
            candy->setEfxLevel(efxLevel_);
        }
    }
    // Under a lock the lock takes the hit.
    map->beat(cell, false);
}

// A second call only raises the same flag again, so it can't stand in for finishAni.
void EfxCandyDie::reduceEfxCounter() {
    counterDone_ = true;
    checkRemove();
}

void EfxCandyDie::finishAni() {
    aniFinished_ = true;
    checkRemove();
}

void EfxCandyDie::checkRemove() {
    if (counterDone_ && aniFinished_) removeFromParent();
}
