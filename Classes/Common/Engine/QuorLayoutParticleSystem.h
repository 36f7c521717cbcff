#pragma once
// The emitter of the particle systems that layout files place under the class name
// "QuorParticleSystem". For now it is the engine's emitter unchanged.
#include "engine/particles/ParticleSystem.h"

class QuorLayoutParticleSystem : public engine::ParticleSystem {
protected:
    QuorLayoutParticleSystem() = default;
};
