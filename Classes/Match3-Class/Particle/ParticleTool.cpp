/*
 * Builds particle systems from JSON files, gives them sprite frames and hangs the effect systems
 * on the caller's nodes. The get functions share one path: systemAtOrigin loads the file, then
 * frames are added to the result. The play functions call them and pass the results to attach,
 * which skips a system that could not be made. Frame names spelled for a prefix live in a static
 * table together with the frames found for them, so a repeated effect does not build its names
 * again.
 */
#include "Match3-Class/Particle/ParticleTool.h"

#include <map>
#include <string>
#include <vector>

#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "engine/scene/Node.h"

namespace {

constexpr const char* kSmokeFrames = "pt_pacticle_";
constexpr int kSmokeFrameCount = 64;
constexpr const char* kDotFrame = "pt_candy_dian.png";

// Either pointer may be null: a file that failed to load then costs only its own part of an
// effect, and the other parts are still attached.
void attach(engine::Node* node, QuorParticleSystemQuad* system) {
    if (node != nullptr && system != nullptr) node->addChild(system);
}

// The system made from its file, at its parent's origin; null when the file cannot be read.
QuorParticleSystemQuad* systemAtOrigin(const std::string& file) {
    QuorParticleSystemQuad* system = QuorParticleSystemQuad::createWithJsonFile(file);
    if (system != nullptr) system->setPosition(0, 0);
    return system;
}

std::string dotFile(int color) { return "pt_candy" + std::to_string(color) + "dian.json"; }

// The names prefix + i + ".png" from i = 0 on, and the frames the sprite-frame cache gave for them.
// A stripe's smoke alone asks for 64 names per system: each prefix is spelled once and kept (plain
// text, no asset), its frames for as long as the cache is unchanged.
struct PrefixFrames {
    // The list only grows, so name i stays at index i and frames already found for it keep
    // matching.
    std::vector<std::string> names;
    QuorParticleSystemQuad::FoundFrames found;
};

// The prefix's entry with at least `count` names.
PrefixFrames& framesOfPrefix(const std::string& prefix, int count) {
    // References into a std::map stay valid when other prefixes are inserted, so the returned
    // entry outlives later calls.
    static std::map<std::string, PrefixFrames, std::less<>> spelled;
    auto found = spelled.find(prefix);
    if (found == spelled.end()) found = spelled.emplace(prefix, PrefixFrames{}).first;
    std::vector<std::string>& names = found->second.names;
    // Only the missing names are spelled: after a call for 61, a call for 64 adds 61 to 63, and a
    // call for 10 adds nothing.
    for (int i = static_cast<int>(names.size()); i < count; ++i) names.push_back(prefix + std::to_string(i) + ".png");
    return found->second;
}

}  // namespace

QuorParticleSystemQuad* ParticleTool::getSingleCustomParticle(const std::string& file, const std::string& frameName) {
    QuorParticleSystemQuad* system = systemAtOrigin(file);
    if (system == nullptr) return nullptr;
    system->addSpriteFrame(frameName);
    return system;
}

QuorParticleSystemQuad* ParticleTool::getCustomParticle(const std::string& file,
                                                        const std::vector<std::string>& frameNames,
                                                        QuorParticleSystemQuad::FoundFrames& found) {
    QuorParticleSystemQuad* system = systemAtOrigin(file);
    if (system == nullptr) return nullptr;
    system->addSpriteFrames(frameNames, static_cast<int>(frameNames.size()), found);
    return system;
}

QuorParticleSystemQuad* ParticleTool::getMultiCustomParticle(const std::string& file, const std::string& framePrefix,
                                                             int count) {
    QuorParticleSystemQuad* system = systemAtOrigin(file);
    if (system == nullptr) return nullptr;
    // With no frames asked for, the system is still returned, with whatever its file gave it.
    if (count <= 0) return system;
    PrefixFrames& frames = framesOfPrefix(framePrefix, count);
    // The count goes along separately because the kept list may be longer than this caller wants.
    system->addSpriteFrames(frames.names, count, frames.found);
    return system;
}

void ParticleTool::playBonusTimeParticle(engine::Node* first, engine::Node* second) {
    QuorParticleSystemQuad* left = getMultiCustomParticle("pt_caidai_l.json", "pt_1_caidai_", 61);
    QuorParticleSystemQuad* right = getMultiCustomParticle("pt_caidai_r.json", "pt_1_caidai_", 61);
    attach(first, left);
    attach(second, right);
}

void ParticleTool::playCandyXParticle(engine::Node* node, int) {
    attach(node, getMultiCustomParticle("pt_candy4_1yan.json", kSmokeFrames, kSmokeFrameCount));
}

void ParticleTool::playHVParticle(engine::Node* first, engine::Node* second, int color) {
    const std::string smoke = "pt_candy" + std::to_string(color) + "_yan.json";
    // All four systems are made before the first is attached; the attach order below then decides
    // the child order on each node, dots before smoke.
    QuorParticleSystemQuad* dots1 = getSingleCustomParticle(dotFile(color), kDotFrame);
    QuorParticleSystemQuad* dots2 = getSingleCustomParticle(dotFile(color), kDotFrame);
    QuorParticleSystemQuad* smoke1 = getMultiCustomParticle(smoke, kSmokeFrames, kSmokeFrameCount);
    QuorParticleSystemQuad* smoke2 = getMultiCustomParticle(smoke, kSmokeFrames, kSmokeFrameCount);
    attach(first, dots1);
    attach(second, dots2);
    attach(first, smoke1);
    attach(second, smoke2);
}

void ParticleTool::playBigHVParticle(engine::Node* node, int color) {
    QuorParticleSystemQuad* dots = getSingleCustomParticle(dotFile(color), kDotFrame);
    QuorParticleSystemQuad* smoke = getMultiCustomParticle("pt_candy1_yan.json", kSmokeFrames, kSmokeFrameCount);
    attach(node, dots);
    attach(node, smoke);
}
