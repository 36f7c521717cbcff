#pragma once
// The flight of a nest's bird (goal kind 27). So far it flies the general flight.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy30 : public ColEfx {
public:
    ColEfxCandy30() = default;
};
