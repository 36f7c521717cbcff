/*
 * Turns the live particles kept by the base class into coloured, textured quads and hands them to
 * the renderer. Initialisation reserves one quad and six indices per particle. After that,
 * updateParticleQuads writes corners, colours and texture coordinates, and draw submits the quads
 * of the live particles. The quads live either in this object's own vector or, under a batch node,
 * in the batch's atlas, and quadTarget chooses between them. Texture changes touch only texCoords_
 * and extents_, so they show once updateParticleQuads runs again.
 */
#include "Common/Engine/QuorLayoutParticleSystemQuad.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "Common/Engine/EngineSwitches.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"

namespace {

using engine::Vec2;

constexpr const char* kTag = "QuorLayoutParticleSystemQuad";

// Shared tail of the factories: the init step passed in decides whether the new object survives. A
// failed init deletes it directly, which is correct only because autorelease has not been called
// yet. A null from the nothrow new skips init, and deleting null does nothing.
template <class Init>
QuorLayoutParticleSystemQuad* made(QuorLayoutParticleSystemQuad* system, Init init) {
    if (system != nullptr && init(system)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

// Drops the fraction and keeps the low eight bits, so values wrap instead of clamping: 127.5 gives
// 127 and 300 gives 44.
uint8_t lowByte(float value) { return static_cast<uint8_t>(static_cast<int>(value) & 0xFF); }

}  // namespace

QuorLayoutParticleSystemQuad* QuorLayoutParticleSystemQuad::create() {
    return made(new (std::nothrow) QuorLayoutParticleSystemQuad(), [](auto* s) { return s->init(); });
}

QuorLayoutParticleSystemQuad* QuorLayoutParticleSystemQuad::create(const std::string& plistFile) {
    return made(new (std::nothrow) QuorLayoutParticleSystemQuad(),
                [&](auto* s) { return s->initWithFile(plistFile); });
}

QuorLayoutParticleSystemQuad* QuorLayoutParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    return made(new (std::nothrow) QuorLayoutParticleSystemQuad(),
                [&](auto* s) { return s->initWithTotalParticles(numberOfParticles); });
}

QuorLayoutParticleSystemQuad* QuorLayoutParticleSystemQuad::create(const engine::ValueMap& dictionary) {
    return made(new (std::nothrow) QuorLayoutParticleSystemQuad(),
                [&](auto* s) { return s->initWithDictionary(dictionary); });
}

QuorLayoutParticleSystemQuad::~QuorLayoutParticleSystemQuad() = default;

bool QuorLayoutParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
    // The base part has to succeed first; the quads are sized for the same count, and a failure in
    // either makes the factories return null.
    if (!QuorLayoutParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    if (!allocMemory(numberOfParticles)) return false;
    initIndices();
    setupVBOandVAO();
    // The member doubles as a flag, so a second initialisation does not register another listener.
    if (rendererRecreated_ == nullptr) {
        // The renderer lost its objects: make them again.
        rendererRecreated_ = engine::EventListenerCustom::create("event_renderer_recreated",
                                                                  [this](engine::EventCustom*) { setupVBOandVAO(); });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(rendererRecreated_, this);
    }
    return true;
}

// Sizes both arrays together and zeroes them, so earlier quads are lost. When memory runs out both
// are emptied, so the indices never describe quads that are absent.
bool QuorLayoutParticleSystemQuad::allocMemory(int count) {
    try {
        quads_.assign(static_cast<size_t>(count), engine::V3F_C4B_T2F_Quad{});
        indices_.assign(static_cast<size_t>(count) * 6, 0);
    } catch (const std::bad_alloc&) {
        // Swapping with a temporary gives the memory back, which clear() would not have to do.
        std::vector<engine::V3F_C4B_T2F_Quad>().swap(quads_);
        std::vector<uint16_t>().swap(indices_);
        engine::Log::format(engine::LogLevel::Error, kTag, "no memory for %d quads", count);
        return false;
    }
    return true;
}

// Writes two triangles per quad that share the edge between its second and third vertex. Quad 2
// starts at vertex 8 and gets 8, 9, 10, 11, 10, 9.
void QuorLayoutParticleSystemQuad::initIndices() {
    for (size_t n = 0; n * 6 < indices_.size(); ++n) {
        const auto base = static_cast<uint16_t>(n * 4);
        const uint16_t six[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                 static_cast<uint16_t>(base + 3), static_cast<uint16_t>(base + 2),
                                 static_cast<uint16_t>(base + 1)};
        std::copy(six, six + 6, indices_.begin() + static_cast<std::ptrdiff_t>(n * 6));
    }
}

void QuorLayoutParticleSystemQuad::setupVBO() { ++bufferSetups_; }

// Headless there is no device to share vertex array objects with: the buffers are all.
void QuorLayoutParticleSystemQuad::setupVBOandVAO() { setupVBO(); }

// Negative totals are ignored. Storage never shrinks here, so going down and back up within the
// allocated count needs no new memory.
void QuorLayoutParticleSystemQuad::setTotalParticles(int total) {
    if (total < 0) return;
    if (total > allocatedParticles_) {
        // The larger particle arrays are built aside, so when this allocation fails the emitter
        // keeps its old particles and limit.
        QuorParticleData grown;
        if (!grown.init(total)) {
            engine::Log::format(engine::LogLevel::Error, kTag, "no memory for %d particles", total);
            return;
        }
        if (!allocMemory(total)) return;
        // The live particles die at the reset below, so their values need not move.
        particleData_ = std::move(grown);
        allocatedParticles_ = total;
        for (int i = 0; i < total; ++i) particleData_.atlasIndex[i] = i;
        initIndices();
        setupVBOandVAO();
        updateTexCoords();
    }
    totalParticles_ = total;
    // Keeps the live count within the new limit, since the loops over particles run up to
    // particleCount_.
    particleCount_ = std::min(particleCount_, total);
    // With a total of 300 and a life of 2 the rate becomes 150 a second. A life of zero or less
    // keeps the current rate and avoids the division.
    if (!EngineSwitches::isLayoutParticleUseEmitrate() && life_ > 0) {
        emissionRate_ = static_cast<float>(totalParticles_) / life_;
    }
    resetSystem();
}

void QuorLayoutParticleSystemQuad::setTexture(engine::Texture2D* texture) {
    const engine::Size size = texture != nullptr ? texture->getContentSize() : engine::Size::ZERO;
    setTextureWithRect(texture, engine::Rect(Vec2::ZERO, size), false, Vec2::ZERO, size);
}

void QuorLayoutParticleSystemQuad::setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect,
                                                      bool rotated, const Vec2& offset,
                                                      const engine::Size& untrimmedSize) {
    // The base must store the texture first, because the coordinates below are divided by the
    // pixel size of texture_. The call is qualified since this class's own setTexture leads back
    // here and would recurse without end.
    QuorLayoutParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect, rotated, offset, untrimmedSize);
}

void QuorLayoutParticleSystemQuad::setDisplayFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) return;
    setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                       frame->getOriginalSize());
}

void QuorLayoutParticleSystemQuad::updateTexCoords() {
    if (texture_ == nullptr) return;
    const engine::Size size = texture_->getContentSize();
    initTexCoordsWithRect(engine::Rect(Vec2::ZERO, size), false, Vec2::ZERO, size);
}

// Computes the texture coordinates and the extents for one rectangle given in points. The content
// scale factor turns it into texture pixels: at scale 2, x = 32 in a texture 256 pixels wide
// becomes 64 / 256 = 0.25.
void QuorLayoutParticleSystemQuad::initTexCoordsWithRect(const engine::Rect& rect, bool rotated, const Vec2& offset,
                                                         const engine::Size& untrimmedSize) {
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const float x = rect.origin.x * scale, y = rect.origin.y * scale;
    const float width = rect.size.width * scale, height = rect.size.height * scale;
    const float wide = texture_ != nullptr ? static_cast<float>(texture_->getPixelsWide()) : width;
    const float high = texture_ != nullptr ? static_cast<float>(texture_->getPixelsHigh()) : height;
    // Without a usable size there is nothing to divide by, so the previous coordinates and extents
    // stay in force.
    if (wide <= 0 || high <= 0) return;

    const float left = x / wide;
    const float top = y / high;
    // A rotated frame lies on its side in the texture: one of 40 by 20 covers 20 across and 40
    // down, so width and height change places.
    const float bottom = top + (rotated ? width : height) / high;
    const float right = left + (rotated ? height : width) / wide;
    const float notRotated[8] = {left, bottom, right, bottom, left, top, right, top};
    // Same corner order as texCoords_. The quad's bottom edge reads down the left side of the
    // packed area, which sets the picture upright again.
    const float turned[8] = {left, top, left, bottom, right, top, right, bottom};
    std::copy(rotated ? turned : notRotated, (rotated ? turned : notRotated) + 8, texCoords_);

    // The offset is the distance of the trimmed part's centre from the untrimmed centre. With 60
    // of 100 units kept and an offset of 10, left is (30 - 10) * 2 / 100 = 0.4 and right is 0.8,
    // so a particle of size 50 spans -10 to 20. An empty untrimmed size falls back to a full
    // square.
    if (untrimmedSize.width > 0 && untrimmedSize.height > 0) {
        extents_.left = (rect.size.width / 2 - offset.x) * 2 / untrimmedSize.width;
        extents_.right = (rect.size.width / 2 + offset.x) * 2 / untrimmedSize.width;
        extents_.bottom = (rect.size.height / 2 - offset.y) * 2 / untrimmedSize.height;
        extents_.top = (rect.size.height / 2 + offset.y) * 2 / untrimmedSize.height;
    } else {
        extents_ = Extents{};
    }
}

void QuorLayoutParticleSystemQuad::setBatchNode(engine::ParticleBatchNode* batchNode) {
    if (batchNode == batchNode_) return;
    // Remembered before the base call replaces batchNode_, because its texture is needed when the
    // emitter leaves the batch.
    engine::ParticleBatchNode* previous = batchNode_;
    QuorLayoutParticleSystem::setBatchNode(batchNode);
    if (batchNode != nullptr) {
        auto& atlas = batchNode->getQuads();
        // Copies the current quads to this emitter's place in the atlas, stopping at the end of
        // either array, before the own storage is freed.
        for (size_t i = 0; i < quads_.size() && atlasIndex_ + i < atlas.size(); ++i) atlas[atlasIndex_ + i] = quads_[i];
        std::vector<engine::V3F_C4B_T2F_Quad>().swap(quads_);
        std::vector<uint16_t>().swap(indices_);
    } else {
        // Back on its own, the emitter starts with zeroed quads; they hold no shape until
        // updateParticleQuads fills them.
        allocMemory(totalParticles_);
        initIndices();
        if (previous != nullptr && previous->getTexture() != nullptr) setTexture(previous->getTexture());
        setupVBOandVAO();
    }
}

// Gives the first quad to write, or null when there is none, and the shift to add to each centre.
// Batched quads do not pass through this node's draw transform, so its position has to be added to
// the vertices; own quads get the transform in draw and need no shift.
engine::V3F_C4B_T2F_Quad* QuorLayoutParticleSystemQuad::quadTarget(Vec2& offset) {
    if (batchNode_ != nullptr) {
        offset = getPosition();
        auto& atlas = batchNode_->getQuads();
        return atlasIndex_ < static_cast<int>(atlas.size()) ? atlas.data() + atlasIndex_ : nullptr;
    }
    offset = Vec2::ZERO;
    return quads_.empty() ? nullptr : quads_.data();
}

void QuorLayoutParticleSystemQuad::updateParticleQuads() {
    if (particleCount_ <= 0) return;
    Vec2 offset;
    engine::V3F_C4B_T2F_Quad* quads = quadTarget(offset);
    if (quads == nullptr) return;

    const QuorParticleData& d = particleData_;
    // The node's transforms, rotation, colour and opacity are the same for all its particles, so
    // they are fetched once before the loop.
    const engine::AffineTransform worldToNode = getWorldToNodeTransform();
    const Vec2 emissionPoint = worldToNode.apply(convertToWorldSpace(Vec2::ZERO));
    const float worldRotation = getWordRoation();
    const engine::Color3B& tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity();

    for (int i = 0; i < particleCount_; ++i) {
        Vec2 centre(d.posx[i], d.posy[i]);
        if (positionType_ == PositionType::FREE) {
            // The offset from the birth point is turned first, and only then is the movement of
            // the emitter taken out.
            const float turn = worldRotation - d.emitterRotation[i];
            const float ct = std::cos(turn), st = std::sin(turn);
            centre = Vec2(centre.x * ct - centre.y * st, centre.x * st + centre.y * ct);
            // Birth points of free particles are world positions, brought into node space here. If
            // the emitter has since moved 30 to the right, unrotated and unscaled, the start lies
            // 30 left of the emission point and the centre shifts by -30, so the particle stays
            // put in the world.
            const Vec2 start = worldToNode.apply(Vec2(d.startPosX[i], d.startPosY[i]));
            centre = centre - (emissionPoint - start);
        } else if (positionType_ == PositionType::RELATIVE) {
            // Only movement inside the parent is undone, so particles still travel along when the
            // parent itself moves.
            centre = centre - (getPosition() - Vec2(d.startPosX[i], d.startPosY[i]));
        }
        centre += offset;

        const float half = d.size[i] / 2;
        const float x1 = -half * extents_.left, x2 = half * extents_.right;
        const float y1 = -half * extents_.bottom, y2 = half * extents_.top;
        // Degrees to radians; the minus makes a positive rotation turn clockwise with y pointing
        // up.
        const float c = -d.rotation[i] * 0.01745329252f;
        const float cr = std::cos(c), sr = std::sin(c);
        auto corner = [&](float x, float y, engine::V3F_C4B_T2F& vertex) {
            vertex.vertices = engine::Vec3(centre.x + x * cr - y * sr, centre.y + x * sr + y * cr, 0);
        };
        engine::V3F_C4B_T2F_Quad& quad = quads[i];
        corner(x1, y1, quad.bl);
        corner(x2, y1, quad.br);
        corner(x1, y2, quad.tl);
        corner(x2, y2, quad.tr);

        const float alpha = d.colorA[i];
        // With opacityModifyRGB_ the colour is multiplied by alpha: red 1 at alpha 0.5, with white
        // tint and full opacity, is stored as 127 instead of 255.
        const float premultiply = opacityModifyRGB_ ? alpha : 1.f;
        const engine::Color4B color(lowByte(d.colorR[i] * premultiply * 255 * (tint.r / 255.f) * (opacity / 255)),
                                    lowByte(d.colorG[i] * premultiply * 255 * (tint.g / 255.f) * (opacity / 255)),
                                    lowByte(d.colorB[i] * premultiply * 255 * (tint.b / 255.f) * (opacity / 255)),
                                    lowByte(alpha * 255 * opacity / 255));
        quad.bl.colors = quad.br.colors = quad.tl.colors = quad.tr.colors = color;
        quad.bl.texCoords = {texCoords_[0], texCoords_[1]};
        quad.br.texCoords = {texCoords_[2], texCoords_[3]};
        quad.tl.texCoords = {texCoords_[4], texCoords_[5]};
        quad.tr.texCoords = {texCoords_[6], texCoords_[7]};
    }
}

// Counts the whole capacity, not just the live particles: 150 particles add 150 * 352 = 52800
// bytes per call.
void QuorLayoutParticleSystemQuad::postStep() { uploadedBytes_ += static_cast<size_t>(totalParticles_) * kQuadBytes; }

void QuorLayoutParticleSystemQuad::draw(engine::Renderer* renderer, const engine::AffineTransform& transform) {
    // Under a batch node this emitter submits nothing itself, because its quads are in the batch's
    // atlas.
    if (particleCount_ <= 0 || batchNode_ != nullptr || quads_.empty()) return;
    if (renderer == nullptr) renderer = engine::Renderer::getCurrent();
    if (renderer == nullptr) return;
    engine::GLProgramState* state = engine::GLProgramState::getOrCreateWithGLProgramName(
        engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    // The command is a member because the renderer receives its address, which must stay valid
    // after this method returns. Only the live quads at the front of the array are submitted.
    quadCommand_.init(getGlobalZOrder(), texture_, state, blendFunc_, quads_.data(),
                      static_cast<size_t>(particleCount_), transform);
    quadCommand_.setSource(this);
    renderer->addCommand(&quadCommand_);
}

std::string QuorLayoutParticleSystemQuad::getDescription() const {
    // The fixed text and two ints of up to 11 characters each fit within 96 bytes.
    char text[96];
    std::snprintf(text, sizeof text, "<QuorLayoutParticleSystemQuad | Tag = %d, Particles = %d>", getTag(),
                  totalParticles_);
    return text;
}
