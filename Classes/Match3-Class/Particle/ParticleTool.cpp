#include "Match3-Class/Particle/ParticleTool.h"

#include "Match3-Class/Particle/QuorParticleSystemQuad.h"

QuorParticleSystemQuad* ParticleTool::getSingleCustomParticle(const std::string& file, const std::string& frameName) {
    QuorParticleSystemQuad* system = QuorParticleSystemQuad::createWithJsonFile(file);
    if (!system) return nullptr;
    system->setPosition(0, 0);
    system->addSpriteFrame(frameName);
    return system;
}

QuorParticleSystemQuad* ParticleTool::getMultiCustomParticle(const std::string& file, const std::string& framePrefix,
                                                             int count) {
    QuorParticleSystemQuad* system = QuorParticleSystemQuad::createWithJsonFile(file);
    if (!system) return nullptr;
    system->setPosition(0, 0);
    for (int i = 0; i < count; ++i) system->addSpriteFrame(framePrefix + std::to_string(i) + ".png");
    return system;
}
