#pragma once
// The boost that turns a plain candy into a vertical stripe of its colour.
#include "Match3-Class/Boost/GameBoost.h"

class BoostCandyVer : public GameBoost {
public:
    static BoostCandyVer* create();

    engine::Vec2 findEffectPos() override;
    void useBoostInPos(const engine::Vec2& cell) override;

protected:
    BoostCandyVer() { type_ = BOOST_TYPE_VER; }
};
