/*
 * Refills a command in place: the texture, program state and quads are stored as plain pointers
 * without a retain, while the blend function and transform are copied.
 */
#include "engine/render/QuadCommand.h"

namespace engine {

void QuadCommand::init(float globalOrder, Texture2D* texture, GLProgramState* programState, const BlendFunc& blend,
                       const V3F_C4B_T2F_Quad* quads, size_t quadCount, const AffineTransform& modelView,
                       uint32_t flags) {
    setGlobalOrder(globalOrder);
    texture_ = texture;
    programState_ = programState;
    blend_ = blend;
    quads_ = quads;
    quadCount_ = quadCount;
    modelView_ = modelView;
    flags_ = flags;
}

}  // namespace engine
