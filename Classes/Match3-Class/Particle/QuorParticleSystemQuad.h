#pragma once
// The drawable form of the game's JSON particle emitter, the only form the game creates. Every
// live particle becomes one quad, drawn with one quad command a frame:
// - each particle shows one frame of the frame list (frames added by name, by frame or by the
//   texture-sheet module); every frame is cut from the system's first texture, and a trimmed
//   frame keeps its place inside its untrimmed size (the record's extents);
// - width and height are separate, the quad's z is the particle's depth;
// - quad colours follow the node's displayed colour and opacity;
// - the file's shader type picks the position-texture-colour program or one of three effect
//   fragment shaders ("shaders/" + name + ".fsh"), with an alpha texture, a colour power and,
//   for the normal-mapped one, a fixed light.
// The GPU objects are counters here; they are made again on "event_renderer_recreated", which
// a system hears as a listener of its own with the scene-graph priority would: from the time it
// is set up, while it runs and is not paused, until the dispatcher drops the event's listeners.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "Match3-Class/Particle/QuorParticleSystem.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/QuadCommand.h"
#include "engine/render/RenderTypes.h"

namespace engine {
class SpriteFrame;
}  // namespace engine

class ClightSprite;

class QuorParticleSystemQuad : public QuorParticleSystem {
public:
    // Autoreleased; null when the file cannot be read or set up (logged).
    static QuorParticleSystemQuad* createWithJsonFile(const std::string& file);
    static QuorParticleSystemQuad* createWithJsonString(const std::string& json);
    // The engine emitter's own set-ups (a property list, a dictionary, 150 or n particles).
    static QuorParticleSystemQuad* create(const std::string& plistFile);
    static QuorParticleSystemQuad* create(const engine::ValueMap& dictionary);
    static QuorParticleSystemQuad* create();
    static QuorParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    ~QuorParticleSystemQuad() override;

    // A freed system leaves its storage to the next one made: bursts make and free dozens a
    // second, and a system is too large for the allocator's fast lists. Like the rest of the
    // scene graph, this is for one thread.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* block, std::size_t size) noexcept;
    static void operator delete(void* block, const std::nothrow_t&) noexcept;

    // What the particles show of a frame: where it sits inside its untrimmed size (multiples of
    // half the particle's width or height, all 1 untrimmed) and the texture coordinates of its
    // corners.
    struct FrameRecord {
        float left = 1, right = 1, bottom = 1, top = 1;
        engine::Tex2F bottomLeft, bottomRight, topLeft, topRight;
    };

    // --- Frames --------------------------------------------------------------------------------
    void addSpriteFrame(engine::SpriteFrame* frame);
    // Nothing for "" or a name the sprite-frame cache lacks (logged), unless the auto-add switch
    // makes a frame of the picture of that name.
    void addSpriteFrame(const std::string& frameName);
    // What the sprite-frame cache gave for a list of names, from the first name on, and the
    // cache's generation then.
    struct FoundFrames {
        uint64_t generation = 0;
        std::vector<engine::SpriteFrame*> frames;
    };
    // addSpriteFrame(names[i]) for i from 0 to count - 1. While the cache keeps its generation,
    // the frames `found` holds are used without asking the cache again; it learns the others.
    void addSpriteFrames(const std::vector<std::string>& names, int count, FoundFrames& found);
    // The first texture given becomes the system's texture; every frame is cut from it.
    void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                            const engine::Vec2& offset, const engine::Size& untrimmedSize) override;
    void setTexture(engine::Texture2D* texture) override;
    // Appends a record of the whole texture, when there is one.
    void updateTexCoords();
    // The main texture's picture as texture, or else its sprite frame.
    void autoUpdateTexture();
    const std::vector<FrameRecord>& getFrames() const { return frames_; }
    // Every name given to addSpriteFrame, in order.
    std::vector<std::string> getSpriteFrameNames() const;

    // --- Shader --------------------------------------------------------------------------------
    // Builds the node's shader state for the shader type.
    void UpdateGLProgramState();
    void SetAlphaTexture(engine::Texture2D* texture);
    // The light uniforms of the normal-mapped shader.
    void onPassUnifoAndBindTex(const engine::AffineTransform& transform);
    engine::GLProgramState* getGLProgramState() const { return programState_; }
    ClightSprite* getLightSprite() const { return lightSprite_; }
    static constexpr engine::Vec4 kDiffuseMaterial{1, 1, 1, 1};
    static constexpr engine::Vec4 kAmbientMaterial{0.5f, 0.5f, 0.5f, 1};

    // --- Engine life cycle and drawing -----------------------------------------------------
    bool initWithTotalParticles(int numberOfParticles) override;
    void setTotalParticles(int total) override;
    void setBatchNode(engine::ParticleBatchNode* batchNode) override;
    // A system that neither emits nor shows a particle (stopped, or between bursts) only ends its
    // frame: the quads stay as they are and the upload is counted. After one such frame it rests
    // until something can give it work again; the uploads of the frames it rested are counted
    // all the same.
    void update(float dt) final;
    void updateParticleQuads() final;
    // Uploads every quad into the vertex buffer (counted).
    void postStep() final;
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform) override;
    void onExit() override;
    // Also stop and start hearing "event_renderer_recreated".
    void pause() override;
    void resume() override;
    // "<QuorParticleSystemQuad | Tag = t, Total Particles = n>".
    std::string getDescription() const override;

    const std::vector<engine::V3F_C4B_T2F_Quad>& getQuads() const { return quads_; }
    const std::vector<uint16_t>& getIndices() const { return indices_; }
    // Times the GPU buffers were made, and bytes uploaded into them.
    int getBufferSetups() const { return bufferSetups_; }
    size_t getUploadedBytes() const;

protected:
    QuorParticleSystemQuad() = default;
    engine::GLProgramState* currentProgramState() const override { return programState_; }

private:
    bool allocMemory();
    void initIndices();
    void setupVBO();
    void setupVBOandVAO();
    void listenRendererRecreated();
    // One listener of the dispatcher's tells every system that hears the event: bursts make and
    // drop systems by the dozen, and adding and removing a listener each was a good share of
    // their cost. Each registration of that listener starts a new round of hearers.
    struct Hearers;
    static Hearers& hearers();
    static void tellHearers(unsigned round);
    void startHearing();
    void stopHearing();
    // addSpriteFrame(frameName), giving the frame added (null for none).
    engine::SpriteFrame* addNamedSpriteFrame(const std::string& frameName);
    void initTexCoordsWithRect(const engine::Rect& rect, bool rotated, const engine::Vec2& offset,
                               const engine::Size& untrimmedSize);
    const FrameRecord& frameOf(int frame) const;
    void setProgramState(engine::GLProgramState* state);
    // What an empty frame uploads.
    size_t emptyFrameUpload() const;
    void catchUpRestedFrames(uint64_t frames) override;

    std::vector<engine::V3F_C4B_T2F_Quad> quads_;
    std::vector<uint16_t> indices_;
    std::vector<FrameRecord> frames_;
    // The names given to addSpriteFrame, each ended by a line break (one allocation for many).
    std::string frameNames_;
    engine::QuadCommand quadCommand_;
    engine::CustomCommand lightCommand_;
    engine::GLProgramState* programState_ = nullptr;
    ClightSprite* lightSprite_ = nullptr;
    // The round of hearers this system joined (0 before it joined), whether it is paused in it, and
    // its neighbours in the list of hearers.
    unsigned hearingRound_ = 0;
    bool hearingPaused_ = false;
    QuorParticleSystemQuad* previousHearer_ = nullptr;
    QuorParticleSystemQuad* nextHearer_ = nullptr;
    int bufferSetups_ = 0;
    size_t uploadedBytes_ = 0;
};
