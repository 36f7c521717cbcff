/*
 * Makes short-lived particle effects for pieces. Both functions set the particle up completely and
 * then hand it to a parent node, which owns it from there on.
 */
#include "Match3-Class/Candy/PieceBurst.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"

namespace {
constexpr float kParticleLife = 4.0f;
constexpr int kBlockOverlayZOrder = 900;

QuorParticleSystemQuad* smokeParticle(const std::string& file) {
    return ParticleTool::getMultiCustomParticle(file, "pt_candy12_yan_", 64);
}
}  // namespace

void playPieceBurst(const std::string& name, const engine::Vec2& at) {
    LyGame* game = M3GVar::_lyGame;
    if (game == nullptr || game->getLyEfx() == nullptr) return;
    // The name is used without an extension: "abc" reads "abc.json" and draws "abc.png".
    QuorParticleSystemQuad* particle = ParticleTool::getSingleCustomParticle(name + ".json", name + ".png");
    if (particle == nullptr) return;
    particle->setPosition(at);
    game->getLyEfx()->addChild(particle);
    // The timer runs on the particle itself, so bursts that overlap can share one key.
    particle->scheduleOnce([particle](float) { particle->removeFromParent(); }, kParticleLife, "tP1-remove");
}

void playBoxOpeningSmoke(engine::Node* boxLayout, const engine::Vec2& blockCentre) {
    if (QuorParticleSystemQuad* particle = smokeParticle("pt_candy12_yan_1.json")) {
        particle->setPosition(blockCentre);
        if (IG_TileMap* view = M3GVar::_IG_TileMap) view->addChildToLyCandy(particle, kBlockOverlayZOrder);
        particle->scheduleOnce([particle](float) { particle->removeFromParent(); }, kParticleLife, "tP1-remove");
    }
    // The first burst needs no box layout, so this test comes after it.
    if (boxLayout == nullptr) return;
    // Offsets are in the box layout's own space: one puff at its origin and four 80 units away
    // from it, up, down, right and left.
    const std::pair<const char*, engine::Vec2> puffs[] = {
        {"pt_candy12_yan_2.json", {0, 0}},       {"pt_candy_12_yan_shang.json", {0, 80}},
        {"pt_candy_12_yan_xia.json", {0, -80}},  {"pt_candy_12_yan_you.json", {80, 0}},
        {"pt_candy_12_yan_zuo.json", {-80, 0}},
    };
    for (const auto& [file, at] : puffs) {
        if (QuorParticleSystemQuad* particle = smokeParticle(file)) {
            particle->setPosition(at);
            // These puffs get no removal timer here; as children of the box layout they go when it
            // goes.
            boxLayout->addChild(particle);
        }
    }
}
