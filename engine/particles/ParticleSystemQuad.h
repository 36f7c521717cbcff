#pragma once
// The drawable particle system: every live particle becomes one quad of its size, rotation and
// colour around its centre. A sprite-frame texture keeps its place inside the untrimmed frame
// (the quad's extents are cut like the frame) and the quad colours follow the node's displayed
// colour and opacity.
#include <vector>

#include "engine/render/QuadCommand.h"
#include "engine/render/RenderTypes.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    bool initWithTotalParticles(int numberOfParticles) override;
    void setTotalParticles(int total) override;
    void setTexture(Texture2D* texture) override;
    void setTextureWithRect(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                            const Size& untrimmedSize) override;
    void setBatchNode(ParticleBatchNode* batchNode) override;
    void updateParticleQuads() override;
    // One quad command of the live particles (none under a batch node or with no particles).
    void draw(Renderer* renderer, const AffineTransform& transform) override;

    // The system's own quads (empty under a batch node, which holds them instead).
    const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return quads_; }

    // Where the frame sits inside its untrimmed frame, as multiples of half the particle size
    // on each side; all 1 for an untrimmed frame.
    struct Extents {
        float left = 1, right = 1, bottom = 1, top = 1;
    };
    const Extents& getExtents() const { return extents_; }

private:
    void initTexCoordsWithRect(const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmedSize);

    std::vector<V3F_C4B_T2F_Quad> quads_;
    QuadCommand quadCommand_;
    Extents extents_;
    // Texture coordinates of the frame's corners.
    float uTL_ = 0, vTL_ = 0, uBL_ = 0, vBL_ = 1, uTR_ = 1, vTR_ = 0, uBR_ = 1, vBR_ = 1;
};

}  // namespace engine
