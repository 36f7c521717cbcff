#pragma once
// The boost that turns a plain candy into a bomb of its colour.
#include "Match3-Class/Boost/GameBoost.h"

class BoostCandyBomb : public GameBoost {
public:
    static BoostCandyBomb* create();

    engine::Vec2 findEffectPos() override;
    void useBoostInPos(const engine::Vec2& cell) override;

protected:
    BoostCandyBomb() { type_ = BOOST_TYPE_BOMB; }
};
