#pragma once
// The flight of a pet tile (goal kind 32). So far it flies the general flight.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxPet : public ColEfx {
public:
    ColEfxPet() = default;
};
