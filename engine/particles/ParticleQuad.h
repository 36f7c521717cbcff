#pragma once
// One particle's quad: four vertices of position, colour and texture coordinates, in the order
// top-left, bottom-left, top-right, bottom-right. Headless nothing draws them; tests and the
// recording renderer read them.
#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {

struct ParticleVertex {
    float x = 0, y = 0, z = 0;
    Color4B color;
    float u = 0, v = 0;
};

struct ParticleQuad {
    ParticleVertex tl, bl, tr, br;
};

}  // namespace engine
