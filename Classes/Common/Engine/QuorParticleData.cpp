/*
 * Keeps the rotation array as long as the engine's arrays, so one slot index serves them all.
 */
#include "Common/Engine/QuorParticleData.h"

#include <cstddef>
#include <new>

bool QuorParticleData::init(int count) {
    if (!ParticleData::init(count)) return false;
    try {
        emitterRotation.assign(static_cast<size_t>(count), 0.f);
    } catch (const std::bad_alloc&) {
        release();
        return false;
    }
    return true;
}

void QuorParticleData::release() {
    ParticleData::release();
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<float>().swap(emitterRotation);
}

void QuorParticleData::copyParticle(int to, int from) {
    ParticleData::copyParticle(to, from);
    emitterRotation[to] = emitterRotation[from];
}
