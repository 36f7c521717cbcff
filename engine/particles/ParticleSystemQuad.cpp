/*
 * Turns live particles into textured quads, kept in quads_ or, while a batch node is set, in that
 * node's atlas. The texture setters reduce a frame to corner texture coordinates and extents,
 * updateParticleQuads combines these with the particle arrays, and draw submits the result. A new
 * frame or new particle positions therefore show only after the next updateParticleQuads. Because
 * the quads live in one of two places, resizing, updating and drawing all depend on batchNode_.
 */
#include "engine/particles/ParticleSystemQuad.h"

#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleQuads.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The init call has already run by the time this is entered, since its result is an argument. A
// failed object is deleted at once and the caller gets null; a good one is autoreleased, so a
// caller that keeps it must retain it.
template <class T>
T* createAndInit(bool ok, T* object) {
    if (ok) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* system = new ParticleSystemQuad();
    return createAndInit(system->initWithFile(plistFile), system);
}

ParticleSystemQuad* ParticleSystemQuad::create() {
    auto* system = new ParticleSystemQuad();
    return createAndInit(system->init(), system);
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    auto* system = new ParticleSystemQuad();
    return createAndInit(system->initWithTotalParticles(numberOfParticles), system);
}

bool ParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    quads_.assign(static_cast<size_t>(numberOfParticles), V3F_C4B_T2F_Quad{});
    return true;
}

void ParticleSystemQuad::setTotalParticles(int total) {
    ParticleSystem::setTotalParticles(total);
    // The buffer only grows: going from 100 particles to 50 leaves 100 quads. Under a batch node
    // it stays empty, and setBatchNode sizes it again on leaving.
    if (batchNode_ == nullptr && quads_.size() < static_cast<size_t>(totalParticles_))
        quads_.resize(static_cast<size_t>(totalParticles_));
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    Size size = texture != nullptr ? texture->getContentSize() : Size::ZERO;
    // A zero offset with equal trimmed and untrimmed sizes makes each extent 1. A null texture
    // gives a zero size, so initTexCoordsWithRect returns early and the earlier coordinates and
    // extents stay.
    setTextureWithRect(texture, Rect(Vec2::ZERO, size), false, Vec2::ZERO, size);
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& untrimmedSize) {
    // The texture must be stored first, because the coordinates are divided by the pixel size of
    // texture_.
    ParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect, rotated, offset, untrimmedSize);
}

void ParticleSystemQuad::initTexCoordsWithRect(const Rect& rect, bool rotated, const Vec2& offset,
                                               const Size& untrimmedSize) {
    float scale = Director::getInstance()->getContentScaleFactor();
    // Points become pixels here. With scale 2 and a 200 by 200 pixel texture, a rect at (10, 20)
    // of 30 by 40 gives left 0.1, right 0.4, top 0.2 and bottom 0.6.
    Rect r(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale, rect.size.height * scale);
    float wide = texture_ != nullptr ? static_cast<float>(texture_->getPixelsWide()) : r.size.width;
    float high = texture_ != nullptr ? static_cast<float>(texture_->getPixelsHigh()) : r.size.height;
    if (wide <= 0 || high <= 0) return;

    float left = r.origin.x / wide;
    float top = r.origin.y / high;
    if (!rotated) {
        float right = left + r.size.width / wide;
        float bottom = top + r.size.height / high;
        uBL_ = left, vBL_ = bottom, uBR_ = right, vBR_ = bottom;
        uTL_ = left, vTL_ = top, uTR_ = right, vTR_ = top;
    } else {
        // A rotated frame lies on its side in the texture, so its height runs along u and its
        // width along v, and each corner takes the coordinate a quarter turn round.
        float right = left + r.size.height / wide;
        float bottom = top + r.size.width / high;
        uBL_ = left, vBL_ = top, uBR_ = left, vBR_ = bottom;
        uTL_ = right, vTL_ = top, uTR_ = right, vTR_ = bottom;
    }

    // Both sizes are in the same units, so no scale is applied. A 40 wide frame with offset 10 in
    // an 80 wide untrimmed one gives left (20 - 10) * 2 / 80 = 0.25 and right 0.75.
    if (untrimmedSize.width > 0 && untrimmedSize.height > 0) {
        extents_.left = (rect.size.width * 0.5f - offset.x) * 2 / untrimmedSize.width;
        extents_.right = (offset.x + rect.size.width * 0.5f) * 2 / untrimmedSize.width;
        extents_.bottom = (rect.size.height * 0.5f - offset.y) * 2 / untrimmedSize.height;
        extents_.top = (offset.y + rect.size.height * 0.5f) * 2 / untrimmedSize.height;
    } else {
        extents_ = Extents{};
    }
}

void ParticleSystemQuad::setBatchNode(ParticleBatchNode* batchNode) {
    if (batchNode == batchNode_) return;
    ParticleBatchNode* previous = batchNode_;
    ParticleSystem::setBatchNode(batchNode);
    if (batchNode != nullptr) {
        // The quads must be copied before the swap, which frees the buffer's memory where clear()
        // would keep its capacity.
        particle_quads::copyIntoAtlas(batchNode, atlasIndex_, quads_);
        std::vector<V3F_C4B_T2F_Quad>().swap(quads_);
    } else {
        // The new quads are blank until the next updateParticleQuads fills them.
        quads_.assign(static_cast<size_t>(totalParticles_), V3F_C4B_T2F_Quad{});
        if (previous != nullptr && previous->getTexture() != nullptr) setTexture(previous->getTexture());
    }
}

void ParticleSystemQuad::updateParticleQuads() {
    if (particleCount_ <= 0) return;
    Vec2 offset;
    V3F_C4B_T2F_Quad* quads = particle_quads::target(batchNode_, atlasIndex_, getPosition(), quads_, offset);
    if (quads == nullptr) return;

    const ParticleData& d = particleData_;
    const Vec2 current = emitterPositionForNewParticles();
    const AffineTransform worldToNode = getWorldToNodeTransform();
    const Color3B& tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity();

    for (int i = 0; i < particleCount_; ++i) {
        Vec2 centre(d.posx[i], d.posy[i]);
        if (positionType_ == PositionType::FREE) {
            // Start positions are in world space here, so the emitter's travel since the
            // particle's birth is taken in node space and subtracted. If an unrotated emitter
            // moved from x 100 to 130, a particle at 5 is drawn at -25, which is still world 105.
            Vec2 a = worldToNode.apply(current);
            Vec2 b = worldToNode.apply(Vec2(d.startPosX[i], d.startPosY[i]));
            centre = centre - (a - b);
        } else if (positionType_ == PositionType::RELATIVE) {
            centre = centre - (current - Vec2(d.startPosX[i], d.startPosY[i]));
        }
        centre += offset;

        const float half = d.size[i] * 0.5f;
        V3F_C4B_T2F_Quad& quad = quads[i];
        // With size 64 and horizontal extents 0.25 and 0.75, the quad reaches from -8 to 24 around
        // the centre, so a trimmed frame still turns about the middle of its untrimmed one.
        particle_quads::place(quad, centre, -half * extents_.left, half * extents_.right, -half * extents_.bottom,
                              half * extents_.top, d.rotation[i]);
        const Color4B color = particle_quads::colour(d.colorR[i], d.colorG[i], d.colorB[i], d.colorA[i],
                                                     opacityModifyRGB_, tint, opacity);
        quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = color;
        quad.tl.texCoords = {uTL_, vTL_};
        quad.bl.texCoords = {uBL_, vBL_};
        quad.tr.texCoords = {uTR_, vTR_};
        quad.br.texCoords = {uBR_, vBR_};
    }
}

void ParticleSystemQuad::draw(Renderer* renderer, const AffineTransform& transform) {
    if (particleCount_ <= 0 || batchNode_ != nullptr || renderer == nullptr || quads_.empty()) return;
    // The command is a member, so the address given to the renderer stays valid after this
    // returns. Live particles fill the front of quads_, hence particleCount_ and not the buffer's
    // size.
    quadCommand_.init(getGlobalZOrder(), texture_, nullptr, blendFunc_, quads_.data(),
                      static_cast<size_t>(particleCount_), transform);
    renderer->addCommand(&quadCommand_);
}

}  // namespace engine
