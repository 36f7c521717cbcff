#pragma once
// The flight of a fire (goal kind 31). So far it flies the general flight.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandyFire : public ColEfx {
public:
    ColEfxCandyFire() = default;
};
