#pragma once
// The flight of a pearl (goal kind 18). So far it flies the general flight.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy16 : public ColEfx {
public:
    ColEfxCandy16() = default;
};
