#pragma once
// The one way the game makes its JSON particle systems: a system from a particle file with its
// sprite frames, and the stock pairs of the special candies' effects attached to the caller's
// nodes. Each system is a node at (0, 0); a system handed back is not in the scene yet (the caller
// adds it), one attached is a plain child of its node, added in the order stated, and stays there
// until the node or the caller removes it. A file that gives no system is logged (once per name)
// and skipped.
#include <string>
#include <vector>

#include "Match3-Class/Particle/QuorParticleSystemQuad.h"

namespace engine {
class Node;
}

class ParticleTool {
public:
    // A system from the file drawing the one named sprite frame; null when the file gives none.
    static QuorParticleSystemQuad* getSingleCustomParticle(const std::string& file, const std::string& frameName);
    // The same with the frame names given as a list and what the sprite-frame cache gave for them
    // kept by the caller (QuorParticleSystemQuad::addSpriteFrames), for a caller that asks for the
    // same frames over and over.
    static QuorParticleSystemQuad* getCustomParticle(const std::string& file, const std::vector<std::string>& frameNames,
                                                     QuorParticleSystemQuad::FoundFrames& found);
    // A system from the file drawing the frames prefix + i + ".png", i from 0 to count - 1, after
    // any its sheet module added; null when the file gives none.
    static QuorParticleSystemQuad* getMultiCustomParticle(const std::string& file, const std::string& framePrefix,
                                                          int count);
    // The bonus-time ribbons: "pt_caidai_l.json" on the first node, "pt_caidai_r.json" on the
    // second (frames "pt_1_caidai_" 0 to 60).
    static void playBonusTimeParticle(engine::Node* first, engine::Node* second);
    // The trail of an X flyer: "pt_candy4_1yan.json" (frames "pt_pacticle_" 0 to 63); the colour
    // plays no part.
    static void playCandyXParticle(engine::Node* node, int color);
    // A stripe's two heads: two "pt_candy" + colour + "dian.json" systems (frame
    // "pt_candy_dian.png"), then two "pt_candy" + colour + "_yan.json" systems (frames
    // "pt_pacticle_" 0 to 63); the dots go to the first and second node, then the smokes.
    static void playHVParticle(engine::Node* first, engine::Node* second, int color);
    // One head of a big cross's band: the dots of the colour, then the smoke of colour 1.
    static void playBigHVParticle(engine::Node* node, int color);
};
