#pragma once
// What every drawable particle system does to turn one particle into its quad, and where its
// quads live (its own, or a batch node's atlas from its atlas index on).
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class ParticleBatchNode;

namespace particle_quads {

// The four corners of a particle around its centre: the box x1..x2, y1..y2 in the particle's
// frame, turned by the rotation (degrees, clockwise), at depth z.
void place(V3F_C4B_T2F_Quad& quad, const Vec2& centre, float x1, float x2, float y1, float y2, float rotation,
           float z = 0);

// A particle's colour (0 to 1) under the node's displayed colour and opacity; with
// opacity-modifies-colour the colour is premultiplied by its alpha. Each byte is the low eight
// bits of the truncated value.
Color4B colour(float r, float g, float b, float a, bool premultiply, const Color3B& tint, float opacity);

// The quads to write: the batch node's from the atlas index (offset: the node's position), else
// the system's own (offset 0). Null when there are none.
V3F_C4B_T2F_Quad* target(ParticleBatchNode* batchNode, int atlasIndex, const Vec2& position,
                         std::vector<V3F_C4B_T2F_Quad>& own, Vec2& offset);

// Joining a batch node hands the system's quads to its atlas at the atlas index.
void copyIntoAtlas(ParticleBatchNode* batchNode, int atlasIndex, const std::vector<V3F_C4B_T2F_Quad>& own);

}  // namespace particle_quads

}  // namespace engine
