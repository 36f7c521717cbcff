#pragma once
// The flight of a doughnut (goal kind 13). So far it flies the general flight.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxDoughnut : public ColEfx {
public:
    ColEfxDoughnut() = default;
};
