#pragma once
// Draws quads of one texture with one program state and blend function.
#include <cstddef>
#include <cstdint>

#include "engine/assets/Texture2D.h"
#include "engine/base/AffineTransform.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class QuadCommand : public RenderCommand {
public:
    QuadCommand() : RenderCommand(Type::QUAD_COMMAND) {}

    // The quads are not copied: they must live until the frame is drawn.
    void init(float globalOrder, Texture2D* texture, GLProgramState* programState, const BlendFunc& blend,
              const V3F_C4B_T2F_Quad* quads, size_t quadCount, const AffineTransform& modelView,
              uint32_t flags = 0);

    Texture2D* getTexture() const { return texture_; }
    GLProgramState* getGLProgramState() const { return programState_; }
    const BlendFunc& getBlendType() const { return blend_; }
    const V3F_C4B_T2F_Quad* getQuads() const { return quads_; }
    size_t getQuadCount() const { return quadCount_; }
    const AffineTransform& getModelView() const { return modelView_; }
    uint32_t getFlags() const { return flags_; }

private:
    Texture2D* texture_ = nullptr;
    GLProgramState* programState_ = nullptr;
    BlendFunc blend_ = BlendFunc::DISABLE;
    const V3F_C4B_T2F_Quad* quads_ = nullptr;
    size_t quadCount_ = 0;
    AffineTransform modelView_;
    uint32_t flags_ = 0;
};

}  // namespace engine
