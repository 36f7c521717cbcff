#pragma once
// The flight of an ice cube or framed box (goal kind 21). So far it flies the general flight.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy17 : public ColEfx {
public:
    ColEfxCandy17() = default;
};
