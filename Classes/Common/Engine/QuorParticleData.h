#pragma once
// The per-particle state of the layout-file emitter: the engine's arrays and one more, the
// emitter's world rotation (radians) when the particle was born, which keeps free-mode particles
// on their world direction when the emitter turns later. Slots 0 to count - 1 are the live
// particles, packed.
#include <vector>

#include "engine/particles/ParticleData.h"

struct QuorParticleData : engine::ParticleData {
    std::vector<float> emitterRotation;

    // Every array sized for the count, all values 0; false when the memory cannot be had.
    bool init(int count);
    void release();
    void copyParticle(int to, int from);
};
