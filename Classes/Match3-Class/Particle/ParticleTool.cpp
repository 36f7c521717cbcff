#include "Match3-Class/Particle/ParticleTool.h"

#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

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

void ParticleTool::playHVParticle(engine::Node* first, engine::Node* second, int color) {
    const std::string prefix = "pt_candy" + std::to_string(color);
    for (engine::Node* node : {first, second}) {
        if (node == nullptr) continue;
        if (auto* dots = getSingleCustomParticle(prefix + "dian.json", "pt_candy_dian.png")) node->addChild(dots);
        if (auto* smoke = getMultiCustomParticle(prefix + "_yan.json", "pt_pacticle_", 64)) node->addChild(smoke);
    }
}

void ParticleTool::playBigHVParticle(engine::Node* node, int color) {
    if (node == nullptr) return;
    const std::string dots = "pt_candy" + std::to_string(color) + "dian.json";
    if (auto* system = getSingleCustomParticle(dots, "pt_candy_dian.png")) node->addChild(system);
    if (auto* smoke = getMultiCustomParticle("pt_candy1_yan.json", "pt_pacticle_", 64)) node->addChild(smoke);
}

void ParticleTool::playCandyXParticle(engine::Node* node, int) {
    if (node == nullptr) return;
    if (auto* smoke = getMultiCustomParticle("pt_candy4_1yan.json", "pt_pacticle_", 64)) node->addChild(smoke);
}

void ParticleTool::playBonusTimeParticle(engine::Node* left, engine::Node* right) {
    auto restart = [](engine::Node* node) {
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(node)) system->resetSystem();
    };
    for (engine::Node* member : {left, right}) {
        if (member == nullptr) continue;
        restart(member);
        for (engine::Node* child : member->getChildren()) restart(child);
    }
}
