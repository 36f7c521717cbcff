#pragma once
// Draws its subtree through full-screen shader effects. Without effects it draws like any node.
// While effects are attached, a visit sends the subtree's drawing into a window-sized texture
// (through its grabber) and then draws that texture as one quad through the shader of every
// enabled effect, in the order they were attached; when the list has emptied by then, the texture
// is drawn plainly. The capture node is the effects' only clock: its per-frame update ticks every
// enabled effect and drops them all once none is enabled. "EVENT_EFFECTNODE_EXIT" turns the effect
// it names off.
//
// Headless nothing reaches a GPU: the captured commands are kept as the texture's draw list and
// every quad drawn is logged with its program and blend function.
#include <array>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/DrawRecord.h"
#include "engine/scene/Node.h"

namespace engine {
class EventListenerCustom;
class GLProgram;
}  // namespace engine

class EffectNode;

class CaptureNode : public engine::Node {
public:
    // One corner of the quad the texture is drawn on.
    struct Vertex {
        engine::Vec2 position;
        engine::Vec2 texCoord;
        engine::Color4B color;
    };
    // One draw of the captured texture: through an effect's program, or plainly (effect null).
    struct CaptureDraw {
        const EffectNode* effect = nullptr;
        GLuint program = 0;
        engine::BlendFunc blend = engine::BlendFunc::DISABLE;
        size_t vertexCount = 0;
    };

    // A plain node, autoreleased; nothing else is set up.
    static CaptureNode* create();
    // A node over a window-sized texture; the rectangle (empty: the whole texture) is kept as the
    // capture rectangle. Null when the set-up fails.
    static CaptureNode* create(const engine::Rect& rect);
    ~CaptureNode() override;

    bool initWithSize();
    // Makes a texture of the window's size in pixels, each side raised to a power of two.
    bool initWithSize(const engine::Rect& rect);
    bool initWithSize(engine::Texture2D* texture, bool flag);
    bool initWithSize(engine::Texture2D* texture, bool flag, const engine::Rect& rect);

    // Takes the node's place under its parent, with the node as its child.
    void setTarget(engine::Node* node);
    virtual void addChildEffect(EffectNode* effect);
    virtual void removeEffect(EffectNode* effect);
    virtual void onChilrenEffectDraw(EffectNode* effect);
    virtual void drawCapture();
    virtual void calculateVertexPoints();
    // An orthographic projection over the window in pixels and an identity model-view.
    void set2DProjection();

    void update(float dt) override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) override;

    const std::vector<EffectNode*>& getEffects() const { return effects_; }
    const engine::Rect& getCaptureRect() const { return captureRect_; }
    engine::Texture2D* getTexture() const { return texture_.get(); }
    const std::array<Vertex, 6>& getVertices() const { return quad_; }
    // What the subtree drew into the texture at the last captured visit.
    const std::vector<engine::DrawRecord>& getCapturedDraws() const { return grabber_.records; }
    // Every quad drawn so far.
    const std::vector<CaptureDraw>& getDrawLog() const { return drawLog_; }
    const engine::Rect& getProjection() const { return projection_; }

protected:
    CaptureNode() = default;

private:
    // Sends everything submitted while it is the active target into the texture's draw list.
    struct Grabber : engine::DrawTarget {
        std::vector<engine::DrawRecord> records;
        void record(engine::DrawRecord record) override { records.push_back(std::move(record)); }
    };

    void beginCapture();
    void endCapture();
    void drawQuad(engine::GLProgram* program, const EffectNode* effect, const engine::BlendFunc& blend);

    engine::CustomCommand beginCommand_;
    engine::CustomCommand endCommand_;
    engine::Rect captureRect_;
    std::vector<EffectNode*> effects_;
    engine::RefPtr<engine::Texture2D> texture_;
    bool textureFlag_ = false;
    Grabber grabber_;
    bool grabberReady_ = false;
    engine::GLProgram* plainProgram_ = nullptr;
    std::array<Vertex, 6> quad_{};
    // Held, so that removing it stays safe after the dispatcher has dropped it (a director reset).
    engine::RefPtr<engine::EventListenerCustom> exitListener_;
    std::vector<CaptureDraw> drawLog_;
    engine::Rect projection_;
};
