#include "Match3-Class/Particle/QuorParticleSystem.h"

bool QuorParticleSystem::initWithJsonFile(const std::string& file) {
    jsonFile_ = file;
    return initWithTotalParticles(0);
}
