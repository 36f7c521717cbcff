/*
 * Picks its target among the plain candies and leaves the swap to GameBoost, once the use is in
 * the user action record.
 */
#include "Match3-Class/Boost/BoostCandyVer.h"

#include <new>

#include "Match3-Class/Controller/CtlUserActRec.h"

BoostCandyVer* BoostCandyVer::create() {
    auto* boost = new (std::nothrow) BoostCandyVer();
    if (boost && boost->init()) {
        boost->autorelease();
        return boost;
    }
    delete boost;
    return nullptr;
}

engine::Vec2 BoostCandyVer::findEffectPos() { return findPlainCandyCell(); }

void BoostCandyVer::useBoostInPos(const engine::Vec2& cell) {
    // The entry holds the boost type narrowed to one byte, and the cell.
    CtlUserActRec::getInstance()->recordOneOutBoost(static_cast<uint8_t>(type_), cell);
    changeCandy(cell, CANDY_TYPE_VER, "change_candy_3");
}
