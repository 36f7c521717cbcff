#include "engine/particles/ParticleQuads.h"

#include <cmath>
#include <cstdint>

#include "engine/particles/ParticleBatchNode.h"

namespace engine::particle_quads {

namespace {

uint8_t lowByte(float value) { return static_cast<uint8_t>(static_cast<int>(value) & 0xFF); }

}  // namespace

void place(V3F_C4B_T2F_Quad& quad, const Vec2& centre, float x1, float x2, float y1, float y2, float rotation,
           float z) {
    const float radians = -rotation * 0.017453292f;
    const float cr = std::cos(radians), sr = std::sin(radians);
    auto corner = [&](float x, float y, V3F_C4B_T2F& vertex) {
        vertex.vertices = Vec3(centre.x + x * cr - y * sr, centre.y + x * sr + y * cr, z);
    };
    corner(x1, y2, quad.tl);
    corner(x1, y1, quad.bl);
    corner(x2, y2, quad.tr);
    corner(x2, y1, quad.br);
}

Color4B colour(float r, float g, float b, float a, bool premultiply, const Color3B& tint, float opacity) {
    const float share = premultiply ? a : 1.f;
    return Color4B(lowByte(share * r * 255 * tint.r / 255 * opacity / 255),
                   lowByte(share * g * 255 * tint.g / 255 * opacity / 255),
                   lowByte(share * b * 255 * tint.b / 255 * opacity / 255), lowByte(a * opacity * 255 / 255));
}

V3F_C4B_T2F_Quad* target(ParticleBatchNode* batchNode, int atlasIndex, const Vec2& position,
                         std::vector<V3F_C4B_T2F_Quad>& own, Vec2& offset) {
    if (batchNode != nullptr) {
        offset = position;
        auto& atlas = batchNode->getQuads();
        return atlasIndex >= 0 && atlasIndex < static_cast<int>(atlas.size()) ? atlas.data() + atlasIndex : nullptr;
    }
    offset = Vec2::ZERO;
    return own.empty() ? nullptr : own.data();
}

void copyIntoAtlas(ParticleBatchNode* batchNode, int atlasIndex, const std::vector<V3F_C4B_T2F_Quad>& own) {
    auto& atlas = batchNode->getQuads();
    for (size_t i = 0; i < own.size() && atlasIndex + i < atlas.size(); ++i) atlas[atlasIndex + i] = own[i];
}

}  // namespace engine::particle_quads
