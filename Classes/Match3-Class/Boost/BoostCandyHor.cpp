/*
 * Aims at a random plain candy and changes it through GameBoost with its own effect timeline; a
 * cell without a candy is left alone.
 */
#include "Match3-Class/Boost/BoostCandyHor.h"

#include <new>

BoostCandyHor* BoostCandyHor::create() {
    auto* boost = new (std::nothrow) BoostCandyHor();
    if (boost && boost->init()) {
        boost->autorelease();
        return boost;
    }
    delete boost;
    return nullptr;
}

engine::Vec2 BoostCandyHor::findEffectPos() { return findPlainCandyCell(); }

void BoostCandyHor::useBoostInPos(const engine::Vec2& cell) {
    changeCandy(cell, CANDY_TYPE_HOR, "change_candy_2");
}
