#pragma once
// The flight of a sealed chest (goal kind 14). So far it flies the general flight.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy25 : public ColEfx {
public:
    ColEfxCandy25() = default;
};
