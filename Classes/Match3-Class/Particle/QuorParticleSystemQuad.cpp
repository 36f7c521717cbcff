#include "Match3-Class/Particle/QuorParticleSystemQuad.h"

#include <new>

QuorParticleSystemQuad* QuorParticleSystemQuad::createWithJsonFile(const std::string& file) {
    auto* system = new (std::nothrow) QuorParticleSystemQuad();
    if (system && system->initWithJsonFile(file)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}
