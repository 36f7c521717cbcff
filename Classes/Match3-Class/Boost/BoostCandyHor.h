#pragma once
// The boost that turns a plain candy into a horizontal stripe of its colour. It writes no replay entry.
#include "Match3-Class/Boost/GameBoost.h"

class BoostCandyHor : public GameBoost {
public:
    static BoostCandyHor* create();

    engine::Vec2 findEffectPos() override;
    void useBoostInPos(const engine::Vec2& cell) override;

protected:
    BoostCandyHor() { type_ = BOOST_TYPE_HOR; }
};
