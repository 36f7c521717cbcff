#pragma once
// The flight of a paper tile (goal kind 7). So far it flies the general flight.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxPaper : public ColEfx {
public:
    ColEfxPaper() = default;
};
