#pragma once
// Helpers that build the game's JSON particle bursts for pieces and effects. Each system is a
// node at (0, 0), not yet in the scene: the caller places it, adds it and removes it.
#include <string>

class QuorParticleSystemQuad;

namespace engine {
class Node;
}

class ParticleTool {
public:
    // A system from the file drawing the one named sprite frame.
    static QuorParticleSystemQuad* getSingleCustomParticle(const std::string& file, const std::string& frameName);
    // A system from the file drawing the frames prefix + i + ".png", i from 0 to count - 1.
    static QuorParticleSystemQuad* getMultiCustomParticle(const std::string& file, const std::string& framePrefix,
                                                          int count);
    // The stripe burst of the colour on both nodes: "pt_candy" + colour + "dian.json" (frame
    // "pt_candy_dian.png") and "pt_candy" + colour + "_yan.json" (frames "pt_pacticle_" 0 to 63).
    static void playHVParticle(engine::Node* first, engine::Node* second, int color);
    // The wide stripe particles at one head of a big cross's band.
    static void playBigHVParticle(engine::Node* node, int color);
    // The trail of an X flyer; the colour plays no part.
    static void playCandyXParticle(engine::Node* node, int color);
    // Starts the bonus-time particles of the banner's two members: every particle system that a
    // member is or holds directly emits afresh.
    static void playBonusTimeParticle(engine::Node* left, engine::Node* right);
};
