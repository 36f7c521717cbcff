/*
 * Finds a random plain candy as target and has GameBoost replace it, with the use entered in the
 * user action record beforehand.
 */
#include "Match3-Class/Boost/BoostCandyX.h"

#include <new>

#include "Match3-Class/Controller/CtlUserActRec.h"

BoostCandyX* BoostCandyX::create() {
    auto* boost = new (std::nothrow) BoostCandyX();
    if (boost && boost->init()) {
        boost->autorelease();
        return boost;
    }
    delete boost;
    return nullptr;
}

engine::Vec2 BoostCandyX::findEffectPos() { return findPlainCandyCell(); }

void BoostCandyX::useBoostInPos(const engine::Vec2& cell) {
    // Written ahead of the change, whatever changeCandy then does with the cell.
    CtlUserActRec::getInstance()->recordOneOutBoost(static_cast<uint8_t>(type_), cell);
    changeCandy(cell, CANDY_TYPE_X, "change_candy_4");
}
