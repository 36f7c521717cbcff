#pragma once
// The boost that turns a plain candy into a square candy of its colour.
#include "Match3-Class/Boost/GameBoost.h"

class BoostCandyX : public GameBoost {
public:
    static BoostCandyX* create();

    engine::Vec2 findEffectPos() override;
    void useBoostInPos(const engine::Vec2& cell) override;

protected:
    BoostCandyX() { type_ = BOOST_TYPE_X; }
};
