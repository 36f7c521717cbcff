#pragma once
// The drawable form of the layout-file emitter, the class layout files create. Every live
// particle becomes one quad of its size and rotation around its centre, drawn with one quad
// command a frame. Beyond the engine's quad emitter:
// - free-mode particles are turned back by how far the emitter's world rotation changed since
//   their birth, so they keep their world direction when a parent turns;
// - a packed sprite frame as texture keeps its trimmed part at the frame's offset inside the
//   untrimmed size (the quad's extents);
// - quad colours follow the node's displayed colour and opacity.
// The GPU objects of a device are counters here; they are made again when the renderer
// announces "event_renderer_recreated".
#include <cstdint>
#include <string>
#include <vector>

#include "Common/Engine/QuorLayoutParticleSystem.h"
#include "engine/render/QuadCommand.h"
#include "engine/render/RenderTypes.h"

namespace engine {
class EventListenerCustom;
class SpriteFrame;
}  // namespace engine

class QuorLayoutParticleSystemQuad : public QuorLayoutParticleSystem {
public:
    // An empty emitter for 150 particles; null when it cannot be set up.
    static QuorLayoutParticleSystemQuad* create();
    static QuorLayoutParticleSystemQuad* create(const std::string& plistFile);
    static QuorLayoutParticleSystemQuad* createWithTotalParticles(int numberOfParticles);
    static QuorLayoutParticleSystemQuad* create(const engine::ValueMap& dictionary);

    ~QuorLayoutParticleSystemQuad() override;

    bool initWithTotalParticles(int numberOfParticles) override;
    // A larger count than allocated grows the memory; a smaller one only lowers the limit. The
    // emission rate becomes total / life unless the emission-rate switch is on; then a reset.
    void setTotalParticles(int total) override;
    void setTexture(engine::Texture2D* texture) override;
    void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                            const engine::Vec2& offset, const engine::Size& untrimmedSize) override;
    void setDisplayFrame(engine::SpriteFrame* frame);
    // The whole-texture coordinates again, when there is a texture.
    void updateTexCoords();
    void setBatchNode(engine::ParticleBatchNode* batchNode) override;
    void updateParticleQuads() override;
    // Uploads every quad into the vertex buffer (counted).
    void postStep() override;
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform) override;
    // "<QuorLayoutParticleSystemQuad | Tag = t, Particles = n>".
    std::string getDescription() const override;

    // Where the frame sits inside its untrimmed size, as multiples of half the particle size.
    struct Extents {
        float left = 1, right = 1, bottom = 1, top = 1;
    };
    const Extents& getExtents() const { return extents_; }
    // The emitter's own quads and indices (empty under a batch node).
    const std::vector<engine::V3F_C4B_T2F_Quad>& getQuads() const { return quads_; }
    const std::vector<uint16_t>& getIndices() const { return indices_; }
    // Times the vertex and index buffers were made, and bytes uploaded into them.
    int getBufferSetups() const { return bufferSetups_; }
    size_t getUploadedBytes() const { return uploadedBytes_; }

    static constexpr size_t kQuadBytes = 352;

private:
    QuorLayoutParticleSystemQuad() = default;

    bool allocMemory(int count);
    void initIndices();
    void setupVBO();
    void setupVBOandVAO();
    void initTexCoordsWithRect(const engine::Rect& rect, bool rotated, const engine::Vec2& offset,
                               const engine::Size& untrimmedSize);
    engine::V3F_C4B_T2F_Quad* quadTarget(engine::Vec2& offset);

    std::vector<engine::V3F_C4B_T2F_Quad> quads_;
    std::vector<uint16_t> indices_;
    engine::QuadCommand quadCommand_;
    Extents extents_;
    // u and v of bottom-left, bottom-right, top-left and top-right.
    float texCoords_[8] = {0, 1, 1, 1, 0, 0, 1, 0};
    engine::EventListenerCustom* rendererRecreated_ = nullptr;
    int bufferSetups_ = 0;
    size_t uploadedBytes_ = 0;
};
