#pragma once
// The drawable form of the game's JSON particle emitter.
#include <string>

#include "Match3-Class/Particle/QuorParticleSystem.h"

class QuorParticleSystemQuad : public QuorParticleSystem {
public:
    // Autoreleased; null when the system cannot be set up.
    static QuorParticleSystemQuad* createWithJsonFile(const std::string& file);

protected:
    QuorParticleSystemQuad() = default;
};
