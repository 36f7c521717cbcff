#pragma once
// The drawable form of the layout-file particle emitter: the class layout files create.
#include "Common/Engine/QuorLayoutParticleSystem.h"

class QuorLayoutParticleSystemQuad : public QuorLayoutParticleSystem {
public:
    // An empty emitter for 150 particles, autoreleased; null when it cannot be set up.
    static QuorLayoutParticleSystemQuad* create();

protected:
    QuorLayoutParticleSystemQuad() = default;
};
