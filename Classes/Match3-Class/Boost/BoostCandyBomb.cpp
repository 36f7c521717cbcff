/*
 * Aims at a random plain candy and changes it through GameBoost, after entering the use in the
 * user action record.
 */
#include "Match3-Class/Boost/BoostCandyBomb.h"

#include <new>

#include "Match3-Class/Controller/CtlUserActRec.h"

BoostCandyBomb* BoostCandyBomb::create() {
    auto* boost = new (std::nothrow) BoostCandyBomb();
    if (boost && boost->init()) {
        boost->autorelease();
        return boost;
    }
    delete boost;
    return nullptr;
}

engine::Vec2 BoostCandyBomb::findEffectPos() { return findPlainCandyCell(); }

void BoostCandyBomb::useBoostInPos(const engine::Vec2& cell) {
    // Recorded first, and also when changeCandy then finds no piece in the cell.
    CtlUserActRec::getInstance()->recordOneOutBoost(static_cast<uint8_t>(type_), cell);
    changeCandy(cell, CANDY_TYPE_BOMB, "change_candy_5");
}
