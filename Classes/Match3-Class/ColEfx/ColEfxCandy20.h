#pragma once
// The flight of the turkey (goal kind 23). So far it flies the general flight.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy20 : public ColEfx {
public:
    ColEfxCandy20() = default;
};
