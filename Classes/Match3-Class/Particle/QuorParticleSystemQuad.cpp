/*
 * Turns the particles simulated by the base class into textured quads and queues them for
 * rendering. Creation allocates the quads and indices, chooses a shader state and links the system
 * into a shared list that hears of a recreated renderer. Sprite frames become records of texture
 * coordinates and trimmed extents, which updateParticleQuads looks up by a particle's frame number
 * to fill the quads. draw then submits those quads, unless a batch node holds them in its atlas. A
 * system with nothing to show or emit rests, and its upload count is worked out from the number of
 * rested frames.
 */
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "Common/Engine/EngineAssetRules.h"
#include "Match3-Class/Particle/ClightSprite.h"
#include "Match3-Class/Particle/TextureSheetAnimationModule.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/base/SmallBlockPool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleQuads.h"
#include "engine/particles/SpareParticleStorage.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"

namespace {

using engine::Vec2;

constexpr const char* kTag = "QuorParticleSystemQuad";

// The effect shaders by shader type - 1.
const char* const kEffectShaders[] = {"fx_alpha", "fx_distort_additive", "efx_normalMapped"};

// Shared tail of the factories: runs the given init and hands back an autoreleased system. A
// failed allocation arrives here as null because the callers use nothrow new, and deleting null
// does nothing, so both failures end in a null result.
template <class Init>
QuorParticleSystemQuad* made(QuorParticleSystemQuad* system, Init init) {
    if (system != nullptr && init(system)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

}  // namespace

// --- Creation ----------------------------------------------------------------------------------

QuorParticleSystemQuad* QuorParticleSystemQuad::createWithJsonFile(const std::string& file) {
    return made(new (std::nothrow) QuorParticleSystemQuad(), [&](auto* s) { return s->initWithJsonFile(file); });
}

QuorParticleSystemQuad* QuorParticleSystemQuad::createWithJsonString(const std::string& json) {
    return made(new (std::nothrow) QuorParticleSystemQuad(), [&](auto* s) { return s->initWithJsonString(json); });
}

QuorParticleSystemQuad* QuorParticleSystemQuad::create(const std::string& plistFile) {
    return made(new (std::nothrow) QuorParticleSystemQuad(), [&](auto* s) { return s->initWithFile(plistFile); });
}

QuorParticleSystemQuad* QuorParticleSystemQuad::create(const engine::ValueMap& dictionary) {
    return made(new (std::nothrow) QuorParticleSystemQuad(),
                [&](auto* s) { return s->initWithDictionary(dictionary); });
}

QuorParticleSystemQuad* QuorParticleSystemQuad::create() {
    return made(new (std::nothrow) QuorParticleSystemQuad(), [](auto* s) { return s->init(); });
}

QuorParticleSystemQuad* QuorParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    return made(new (std::nothrow) QuorParticleSystemQuad(),
                [&](auto* s) { return s->initWithTotalParticles(numberOfParticles); });
}

// Sizes above kLargestBlock would fall outside the block lists, so a member that makes the class
// too large stops the build here.
static_assert(sizeof(QuorParticleSystemQuad) <= engine::SmallBlockPool::kLargestBlock,
              "a system's storage is kept on the small-block lists");

void* QuorParticleSystemQuad::operator new(std::size_t size) { return engine::SmallBlockPool::allocate(size); }

// The form the factories use: failure has to come back as null, which made() tests for, not as an
// exception.
void* QuorParticleSystemQuad::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return engine::SmallBlockPool::tryAllocate(size);
}

// The pool needs the size to put the block back. The destructor is virtual, so the size passed in
// is that of the object's real type.
void QuorParticleSystemQuad::operator delete(void* block, std::size_t size) noexcept {
    engine::SmallBlockPool::release(block, size);
}

// Called by the language only when a constructor throws inside a nothrow new. No size is passed in
// that case, so the class's own size is supplied.
void QuorParticleSystemQuad::operator delete(void* block, const std::nothrow_t&) noexcept {
    operator delete(block, sizeof(QuorParticleSystemQuad));
}

QuorParticleSystemQuad::~QuorParticleSystemQuad() {
    // The list links systems by raw pointer, so a system has to leave it before its memory goes;
    // otherwise the next renderer event would walk into a dead object.
    stopHearing();
    // The storage is handed on for reuse: allocMemory of a later system takes its vectors from the
    // same spare lists.
    engine::SpareVectors<engine::V3F_C4B_T2F_Quad>::give(std::move(quads_));
    engine::SpareVectors<uint16_t>::give(std::move(indices_));
    if (lightSprite_ != nullptr) {
        if (lightSprite_->isRunning()) lightSprite_->removeFromParent();
        lightSprite_->release();
    }
    if (programState_ != nullptr) programState_->release();
}

// The order matters: the base call settles totalParticles_, allocMemory sizes both vectors from
// it, and initIndices fills whatever size it finds. Any failed allocation gives false, and the
// factories then delete the system.
bool QuorParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
    if (!QuorParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    if (!allocMemory()) return false;
    initIndices();
    setupVBOandVAO();
    UpdateGLProgramState();
    // Round 0 means not yet linked. The test keeps a second initialisation from linking the same
    // system twice, which would make the list point back at itself.
    if (hearingRound_ == 0) startHearing();
    return true;
}

// --- Hearing a recreated renderer --------------------------------------------------------------

struct QuorParticleSystemQuad::Hearers {
    engine::EventListenerCustom* listener = nullptr;  // retained
    unsigned round = 0;
    QuorParticleSystemQuad* first = nullptr;
};

QuorParticleSystemQuad::Hearers& QuorParticleSystemQuad::hearers() {
    static Hearers all;
    return all;
}

// One listener serves all systems, and each system is pushed onto the front of a doubly linked
// list. If the dispatcher has dropped the listener, a new one is registered under the next round
// number; systems that joined earlier keep their old number and are no longer told, just as if
// their own listener had been removed.
void QuorParticleSystemQuad::startHearing() {
    Hearers& all = hearers();
    if (all.listener == nullptr || !all.listener->isRegistered()) {
        if (all.listener != nullptr) all.listener->release();
        // Incremented before use, so the first round is 1 and 0 stays free to mean not linked. The
        // callback captures its round by value and so addresses only the systems that joined under
        // it.
        const unsigned round = ++all.round;
        all.listener = engine::EventListenerCustom::create("event_renderer_recreated",
                                                           [round](engine::EventCustom*) { tellHearers(round); });
        all.listener->retain();
        getEventDispatcher()->addEventListenerWithFixedPriority(all.listener, 1);
    }
    hearingRound_ = all.round;
    // A system outside a running scene starts paused for this event; resume() clears the flag.
    hearingPaused_ = !isRunning();
    nextHearer_ = all.first;
    if (all.first != nullptr) all.first->previousHearer_ = this;
    all.first = this;
}

void QuorParticleSystemQuad::stopHearing() {
    if (hearingRound_ == 0) return;
    // Without a previous neighbour the system is the head of the list, so the head itself has to
    // move on to the next one.
    if (previousHearer_ != nullptr)
        previousHearer_->nextHearer_ = nextHearer_;
    else
        hearers().first = nextHearer_;
    if (nextHearer_ != nullptr) nextHearer_->previousHearer_ = previousHearer_;
    previousHearer_ = nextHearer_ = nullptr;
}

void QuorParticleSystemQuad::tellHearers(unsigned round) {
    for (QuorParticleSystemQuad* system = hearers().first; system != nullptr; system = system->nextHearer_) {
        // Three conditions together stand in for a listener per system: it joined under this
        // listener, it is not paused, and it is in a running scene.
        if (system->hearingRound_ == round && !system->hearingPaused_ && system->isRunning())
            system->listenRendererRecreated();
    }
}

// The shared listener is not bound to a node, so pausing this node cannot silence it. The flag
// carries the pause to tellHearers, and resume() has to undo it.
void QuorParticleSystemQuad::pause() {
    QuorParticleSystem::pause();
    hearingPaused_ = true;
}

void QuorParticleSystemQuad::resume() {
    QuorParticleSystem::resume();
    hearingPaused_ = false;
}

// Gives both vectors zeroed contents for totalParticles_ quads, with six indices per quad. Callers
// must run initIndices afterwards, since the indices are all 0 at this point.
bool QuorParticleSystemQuad::allocMemory() {
    const auto count = static_cast<size_t>(totalParticles_);
    try {
        // Spare storage is taken only when the system holds none, as at first use or after a batch
        // node made it give its vectors up. Otherwise assign reuses or enlarges what is there.
        if (quads_.capacity() == 0) quads_ = engine::SpareVectors<engine::V3F_C4B_T2F_Quad>::take(count);
        if (indices_.capacity() == 0) indices_ = engine::SpareVectors<uint16_t>::take(count * 6);
        quads_.assign(count, engine::V3F_C4B_T2F_Quad{});
        indices_.assign(count * 6, 0);
    } catch (const std::bad_alloc&) {
        // Swapping with a temporary frees the memory, where clear() would keep the capacity. Both
        // go together, so a failure does not leave quads without indices.
        std::vector<engine::V3F_C4B_T2F_Quad>().swap(quads_);
        std::vector<uint16_t>().swap(indices_);
        engine::Log::format(engine::LogLevel::Error, kTag, "no memory for %d quads", totalParticles_);
        return false;
    }
    return true;
}

// Splits each quad into two triangles that share the edge between its vertices 1 and 2. For the
// second quad, n = 1, base is 4 and the six indices are 4, 5, 6, 7, 6, 5. Vertex numbers are
// 16-bit, which covers 16384 quads: the last of them starts at 65532.
void QuorParticleSystemQuad::initIndices() {
    for (size_t n = 0; n * 6 < indices_.size(); ++n) {
        const auto base = static_cast<uint16_t>(n * 4);
        uint16_t* six = indices_.data() + n * 6;
        six[0] = base;
        six[1] = static_cast<uint16_t>(base + 1);
        six[2] = static_cast<uint16_t>(base + 2);
        six[3] = static_cast<uint16_t>(base + 3);
        six[4] = static_cast<uint16_t>(base + 2);
        six[5] = static_cast<uint16_t>(base + 1);
    }
}

void QuorParticleSystemQuad::setupVBO() { ++bufferSetups_; }

// Headless there is no device to share vertex array objects with: the buffers are all.
void QuorParticleSystemQuad::setupVBOandVAO() { setupVBO(); }

// The old objects died with the old context: they are forgotten, not deleted.
void QuorParticleSystemQuad::listenRendererRecreated() { setupVBOandVAO(); }

// --- Frames ------------------------------------------------------------------------------------

void QuorParticleSystemQuad::addSpriteFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) return;
    setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                       frame->getOriginalSize());
}

void QuorParticleSystemQuad::addSpriteFrame(const std::string& frameName) { addNamedSpriteFrame(frameName); }

// Looks a frame up in the cache, then through the asset rules, and appends its record when found.
// The result is null for an empty name or a frame found in neither place; the latter is logged
// with the particle file's name.
engine::SpriteFrame* QuorParticleSystemQuad::addNamedSpriteFrame(const std::string& frameName) {
    if (frameName.empty()) return nullptr;
    // The name is noted before the lookup, so getSpriteFrameNames also lists names whose frame was
    // not found. The newline ends a name, including the last one.
    frameNames_.append(frameName).push_back('\n');
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) frame = EngineAssetRules::frameForMissingName(frameName);
    if (frame == nullptr) {
        engine::Log::format(engine::LogLevel::Warning, kTag, "no sprite frame \"%s\" for particle file \"%s\"",
                            frameName.c_str(), fileName_.c_str());
        return nullptr;
    }
    addSpriteFrame(frame);
    return frame;
}

// Adds the first count names, skipping the lookup for frames that an earlier call has already
// found. Entry i of found.frames must belong to names[i], so one FoundFrames goes with one list of
// names, and names needs at least count entries. A negative count adds nothing.
void QuorParticleSystemQuad::addSpriteFrames(const std::vector<std::string>& names, int count, FoundFrames& found) {
    const engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // A changed generation means the cache's contents have changed, so the remembered frames may
    // be stale and are looked up again.
    if (found.generation != cache->getGeneration()) {
        found.frames.clear();
        found.generation = cache->getGeneration();
    }
    frames_.reserve(frames_.size() + static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const std::string& name = names[static_cast<size_t>(i)];
        const auto index = static_cast<size_t>(i);
        // The name is still noted here, because this path bypasses addNamedSpriteFrame, which
        // would have done it.
        if (index < found.frames.size()) {
            frameNames_.append(name).push_back('\n');
            addSpriteFrame(found.frames[index]);
            continue;
        }
        // Frames are remembered only as an unbroken run from the start, which keeps positions
        // equal to name indices. With names a, b, c and b missing, only a is remembered; the next
        // call takes a from the list and looks b and c up again.
        engine::SpriteFrame* frame = addNamedSpriteFrame(name);
        // A frame the lookup itself put into the cache changed the generation: it is learnt next time.
        if (frame != nullptr && index == found.frames.size() && cache->getGeneration() == found.generation)
            found.frames.push_back(frame);
    }
}

std::vector<std::string> QuorParticleSystemQuad::getSpriteFrameNames() const {
    std::vector<std::string> names;
    // Each pass cuts at the next newline and starts again just after it, so "a\nb\n" gives a and
    // b. The search fails after the last terminator, which ends the loop without an empty entry.
    for (size_t start = 0, end; (end = frameNames_.find('\n', start)) != std::string::npos; start = end + 1)
        names.push_back(frameNames_.substr(start, end - start));
    return names;
}

// Takes the texture only while the system has none, but appends a frame record on each call. Later
// records are measured against the texture already held, so the frames of one system need to lie
// on the same texture.
void QuorParticleSystemQuad::setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                                                const Vec2& offset, const engine::Size& untrimmedSize) {
    // The base version is named explicitly: the override calls back into this method and would
    // recurse without end while texture_ is null.
    if (texture_ == nullptr && texture != nullptr) ParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect, rotated, offset, untrimmedSize);
}

// Treats the whole texture as one untrimmed frame. Null gives a record of zero size.
void QuorParticleSystemQuad::setTexture(engine::Texture2D* texture) {
    const engine::Size size = texture != nullptr ? texture->getContentSize() : engine::Size::ZERO;
    setTextureWithRect(texture, engine::Rect(Vec2::ZERO, size), false, Vec2::ZERO, size);
}

void QuorParticleSystemQuad::updateTexCoords() {
    if (texture_ == nullptr) return;
    const engine::Size size = texture_->getContentSize();
    initTexCoordsWithRect(engine::Rect(Vec2::ZERO, size), false, Vec2::ZERO, size);
}

// An image at the main texture path is preferred; when the texture cache returns none, the main
// texture's name is looked up as a sprite frame instead.
void QuorParticleSystemQuad::autoUpdateTexture() {
    if (getMainTextureName().empty()) return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(s_mainTexturePathInEditor))
        setTexture(texture);
    else
        addSpriteFrame(getMainTextureName());
}

// Appends one record: the frame's corners as fractions of the texture, and how far the trimmed
// picture reaches from the centre of the untrimmed one. The rectangle is in points, so it is
// scaled to pixels before being divided by the texture's pixel size. At scale 1, a 32 x 16 frame
// at (64, 32) on a 256 x 128 texture gives left 0.25, right 0.375, top 0.25, bottom 0.375.
void QuorParticleSystemQuad::initTexCoordsWithRect(const engine::Rect& rect, bool rotated, const Vec2& offset,
                                                   const engine::Size& untrimmedSize) {
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const float x = rect.origin.x * scale, y = rect.origin.y * scale;
    const float width = rect.size.width * scale, height = rect.size.height * scale;
    const float wide = texture_ != nullptr ? static_cast<float>(texture_->getPixelsWide()) : width;
    const float high = texture_ != nullptr ? static_cast<float>(texture_->getPixelsHigh()) : height;
    // A frame of no size has nothing to divide by: its coordinates stay 0.
    const float perWide = wide > 0 ? 1 / wide : 0.f;
    const float perHigh = high > 0 ? 1 / high : 0.f;

    FrameRecord record;
    const float left = x * perWide;
    const float top = y * perHigh;
    if (!rotated) {
        const float right = left + width * perWide;
        const float bottom = top + height * perHigh;
        record.bottomLeft = {left, bottom};
        record.bottomRight = {right, bottom};
        record.topLeft = {left, top};
        record.topRight = {right, top};
    } else {
        // A rotated frame lies turned by a quarter in the texture, so its width runs down and its
        // height runs across: a 32 x 16 frame covers 16 pixels across and 32 down. The corners are
        // reassigned to match, which makes the picture stand upright again.
        const float right = left + height * perWide;
        const float bottom = top + width * perHigh;
        record.bottomLeft = {left, top};
        record.bottomRight = {left, bottom};
        record.topLeft = {right, top};
        record.topRight = {right, bottom};
    }
    // Extents are fractions of half the untrimmed size, so trimming does not shift or stretch the
    // picture. With untrimmed width 100, trimmed width 60 and offset 10, left is (30 - 10) * 2 /
    // 100 = 0.4 and right is 0.8; a particle 50 wide then spans -10 to 20 around its centre.
    // Without an untrimmed size the extents keep their default.
    if (untrimmedSize.width > 0 && untrimmedSize.height > 0) {
        record.left = (rect.size.width * 0.5f - offset.x) * 2 / untrimmedSize.width;
        record.right = (offset.x + rect.size.width * 0.5f) * 2 / untrimmedSize.width;
        record.bottom = (rect.size.height * 0.5f - offset.y) * 2 / untrimmedSize.height;
        record.top = (offset.y + rect.size.height * 0.5f) * 2 / untrimmedSize.height;
    }
    frames_.push_back(record);
    // Kept equal to the list's size, because the base class knows the frames only through this
    // count.
    frameCount_ = static_cast<int>(frames_.size());
}

const QuorParticleSystemQuad::FrameRecord& QuorParticleSystemQuad::frameOf(int frame) const {
    // With no frames a particle shows nothing of a texture: zero coordinates, extents 1.
    static const FrameRecord none;
    if (frames_.empty()) return none;
    const int count = static_cast<int>(frames_.size());
    // Wraps a frame number into the list. The remainder keeps the sign of a negative number, hence
    // the correction below: with 4 frames, 5 gives 1, and -1 gives -1 and then 3.
    const int index = frame % count;
    return frames_[static_cast<size_t>(index < 0 ? index + count : index)];
}

// --- Shader ------------------------------------------------------------------------------------

void QuorParticleSystemQuad::setProgramState(engine::GLProgramState* state) {
    if (state == programState_) return;
    if (state != nullptr) state->retain();
    if (programState_ != nullptr) programState_->release();
    programState_ = state;
}

// The default shader uses the state looked up by program name. The effect shaders get a newly
// created state, since the alpha texture and colour power are set on it; uniforms set on an
// earlier state do not carry over.
void QuorParticleSystemQuad::UpdateGLProgramState() {
    const int type = getShaderType();
    if (type == SHADER_DEFAULT) {
        static const std::string program = engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
        setProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(program));
        return;
    }
    // Type 2, for instance, picks entry 1 and reads shaders/fx_distort_additive.fsh. An empty
    // result is logged, and the build still goes ahead.
    const std::string file = std::string("shaders/") + kEffectShaders[type - 1] + ".fsh";
    const std::string source = engine::FileUtils::getInstance().getStringFromFile(file);
    if (source.empty()) engine::Log::format(engine::LogLevel::Warning, kTag, "shader file \"%s\" is missing", file.c_str());
    engine::GLProgram* program =
        engine::GLProgram::createWithByteArrays(engine::shaders::positionTextureColorNoMvpVert, source.c_str());
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    // With no new state the previous one stays in use.
    if (state == nullptr) return;
    if (!getAlphaTextureName().empty()) {
        if (engine::Texture2D* alpha = engine::TextureCache::getInstance()->addImage(s_secondTexturePathInEditor)) {
            // Repeat wrapping lets coordinates outside 0 to 1 tile the alpha texture. The
            // normal-mapped type leaves the texture's parameters as they are; SetAlphaTexture
            // follows the same rule.
            if (type != SHADER_NORMAL_MAPPED) alpha->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
            state->setUniformTexture("alphaTexture", alpha);
        }
    }
    state->setUniformFloat("color_power", getColorPower());
    if (type == SHADER_NORMAL_MAPPED) {
        // A repeated call replaces the light, so the reference held on the old one is given up
        // first. The new one is retained below and released either here or in the destructor.
        if (lightSprite_ != nullptr) lightSprite_->release();
        lightSprite_ = ClightSprite::create("unknown.png");
        if (lightSprite_ != nullptr) {
            lightSprite_->setPosition(-1000, -1000);
            lightSprite_->retain();
        }
    }
    setProgramState(state);
}

// Has an effect only when the particle file names an alpha texture. The texture is set on the
// current state alone, so it has to be set again after UpdateGLProgramState builds a new one for
// an effect shader.
void QuorParticleSystemQuad::SetAlphaTexture(engine::Texture2D* texture) {
    if (getAlphaTextureName().empty() || texture == nullptr) return;
    if (getShaderType() != SHADER_NORMAL_MAPPED) texture->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
    if (programState_ != nullptr) programState_->setUniformTexture("alphaTexture", texture);
}

// Fills the lighting uniforms. draw queues it as a custom command for the normal-mapped shader,
// ahead of the quads that use them.
void QuorParticleSystemQuad::onPassUnifoAndBindTex(const engine::AffineTransform&) {
    if (programState_ == nullptr) return;
    programState_->setUniformVec4("u_diffuseM", kDiffuseMaterial);
    programState_->setUniformVec4("u_ambientM", kAmbientMaterial);
    if (lightSprite_ != nullptr) {
        programState_->setUniformVec4("u_diffuseL", lightSprite_->getDiffuseLight());
        programState_->setUniformVec4("u_ambientL", lightSprite_->getAmbientLight());
        // The light's position is read in the space of this system's parent and brought into the
        // system's own space, where the shader compares it. Its height becomes the z coordinate.
        const Vec2 light = getParentToNodeTransform().apply(lightSprite_->getPosition());
        programState_->setUniformVec4("u_lightPosInLocalSpace",
                                      engine::Vec4(light.x, light.y, lightSprite_->getLightHeight(), 1));
    }
    // Without a sheet or a texture the content size has no source and is left unset.
    if (const auto* sheet = static_cast<const TextureSheetAnimationModule*>(getModule(PARTICLE_MODULE_TEXTURE_SHEET))) {
        programState_->setUniformVec2("u_contentSize", Vec2(sheet->frameWidth, sheet->frameHeight));
    } else if (texture_ != nullptr) {
        const engine::Size size = texture_->getContentSizeInPixels();
        programState_->setUniformVec2("u_contentSize", Vec2(size.width, size.height));
    }
    programState_->setUniformFloat("color_power", getColorPower());
}

// --- Counts and the batch node -----------------------------------------------------------------

void QuorParticleSystemQuad::setTotalParticles(int total) {
    if (total < 0) return;
    // Compared with the allocated room, not the current total: with room for 100, going to 40 and
    // back to 80 reallocates nothing, while 150 does.
    const bool grows = total > allocatedParticles_;
    if (grows) {
        // Built aside first, so running out of memory leaves the system exactly as it was.
        QuorParticleDataExpansion grown;
        if (!grown.init(total)) {
            engine::Log::format(engine::LogLevel::Error, kTag, "no memory for %d particles", total);
            return;
        }
        // The live particles die at the reset, so their values need not move.
        expansion_ = std::move(grown);
    }
    ParticleSystem::setTotalParticles(total);
    // The base call may not have obtained the room. The quads are enlarged only once
    // allocatedParticles_ shows that it did.
    if (!grows || allocatedParticles_ < total) return;
    if (!allocMemory()) return;
    initIndices();
    setupVBOandVAO();
    updateTexCoords();
}

void QuorParticleSystemQuad::setBatchNode(engine::ParticleBatchNode* batchNode) {
    if (batchNode == batchNode_) return;
    // Remembered now because the base call replaces batchNode_, and the old node's texture is
    // still needed below.
    engine::ParticleBatchNode* previous = batchNode_;
    ParticleSystem::setBatchNode(batchNode);
    if (batchNode != nullptr) {
        // The quads are copied into the atlas before the system's own buffers are freed; from then
        // on updateParticleQuads writes to the atlas and draw returns early.
        engine::particle_quads::copyIntoAtlas(batchNode, atlasIndex_, quads_);
        std::vector<engine::V3F_C4B_T2F_Quad>().swap(quads_);
        std::vector<uint16_t>().swap(indices_);
    } else {
        // Back on its own, the system needs fresh buffers. They start zeroed, so the particles
        // have no visible quads until the next updateParticleQuads.
        allocMemory();
        initIndices();
        if (previous != nullptr && previous->getTexture() != nullptr) setTexture(previous->getTexture());
        setupVBOandVAO();
    }
}

// --- Frame -------------------------------------------------------------------------------------

void QuorParticleSystemQuad::update(float dt) {
    // The full step is needed while particles live or can still be emitted. Otherwise only the
    // bookkeeping of an empty frame is done, and the system then rests.
    if (particleCount_ > 0 || (isActive_ && emissionRate_ != 0)) {
        QuorParticleSystem::update(dt);
        return;
    }
    // What finishFrame does when there are no particles to turn into quads.
    transformSystemDirty_ = false;
    if (isVisible() && batchNode_ == nullptr) postStep();
    restUpdates();
}

// Bytes one empty frame counts as uploaded. The condition repeats the one update() puts before
// postStep, and the amount repeats postStep's, so the three have to change together.
size_t QuorParticleSystemQuad::emptyFrameUpload() const {
    return isVisible() && batchNode_ == nullptr ? static_cast<size_t>(totalParticles_) * sizeof(engine::V3F_C4B_T2F_Quad) : 0;
}

// Adds the rested frames in one go: 10 frames add ten times the empty-frame amount. The present
// visibility, batch node and capacity are used for all of them, so the total is exact only if
// these did not change during the rest.
void QuorParticleSystemQuad::catchUpRestedFrames(uint64_t frames) {
    transformSystemDirty_ = false;
    uploadedBytes_ += static_cast<size_t>(frames) * emptyFrameUpload();
}

// Includes rested frames not yet added to uploadedBytes_, so the value can be read without ending
// the rest.
size_t QuorParticleSystemQuad::getUploadedBytes() const {
    return uploadedBytes_ + static_cast<size_t>(restedFrames()) * emptyFrameUpload();
}

// Rebuilds the quads of the live particles, in particle order; entries past particleCount_ keep
// their old contents and are not drawn.
void QuorParticleSystemQuad::updateParticleQuads() {
    if (particleCount_ <= 0) return;
    Vec2 offset;
    engine::V3F_C4B_T2F_Quad* quads = engine::particle_quads::target(batchNode_, atlasIndex_, getPosition(), quads_, offset);
    if (quads == nullptr) return;

    const engine::ParticleData& d = particleData_;
    const QuorParticleDataExpansion& e = expansion_;
    const Vec2 current = emitterPositionForNewParticles();
    const engine::AffineTransform worldToNode = getWorldToNodeTransform();
    const Vec2 currentInNode = worldToNode.apply(current);
    const engine::Color3B& tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity();

    for (int i = 0; i < particleCount_; ++i) {
        Vec2 centre(d.posx[i], d.posy[i]);
        const Vec2 start(d.startPosX[i], d.startPosY[i]);
        // Free particles stay put in the world: if the emitter has moved from x = 100 to 130 since
        // birth, with no turn or scale, the centre is shifted by -30 in node space. Relative ones
        // subtract the same movement without the world transform. Other particles get no
        // correction and move with the emitter.
        if (positionType_ == PositionType::FREE)
            centre = centre - (currentInNode - worldToNode.apply(start));
        else if (positionType_ == PositionType::RELATIVE)
            centre = centre - (current - start);
        centre += offset;

        const FrameRecord& frame = frameOf(e.frame[i]);
        // Half sizes, because the frame's extents are measured from the centre. An untrimmed frame
        // has extents of 1 and reaches the full half size on all four sides.
        const float w = e.width[i] * 0.5f, h = e.height[i] * 0.5f;
        engine::V3F_C4B_T2F_Quad& quad = quads[i];
        engine::particle_quads::place(quad, centre, -w * frame.left, w * frame.right, -h * frame.bottom, h * frame.top,
                                      d.rotation[i], e.depth[i]);
        const engine::Color4B colour = engine::particle_quads::colour(d.colorR[i], d.colorG[i], d.colorB[i], d.colorA[i],
                                                                      opacityModifyRGB_, tint, opacity);
        quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = colour;
        quad.tl.texCoords = frame.topLeft;
        quad.bl.texCoords = frame.bottomLeft;
        quad.tr.texCoords = frame.topRight;
        quad.br.texCoords = frame.bottomRight;
    }
}

void QuorParticleSystemQuad::postStep() {
    // Counts the whole capacity, not the live particles: 3 alive out of 100 still count as 100
    // quads.
    uploadedBytes_ += static_cast<size_t>(totalParticles_) * sizeof(engine::V3F_C4B_T2F_Quad);
}

void QuorParticleSystemQuad::draw(engine::Renderer* renderer, const engine::AffineTransform& transform) {
    // A batched system is drawn from its batch node's atlas, and its own quads are empty then.
    if (particleCount_ <= 0 || batchNode_ != nullptr || quads_.empty()) return;
    if (renderer == nullptr) renderer = engine::Renderer::getCurrent();
    if (renderer == nullptr) return;
    if (getShaderType() == SHADER_NORMAL_MAPPED) {
        if (engine::Renderer* director = engine::Director::getInstance()->getRenderer()) {
            lightCommand_.init(getGlobalZOrder(), transform);
            // Set once and kept, as it reads the model view from the command at the time it runs,
            // and init above refreshes that for each draw.
            if (!lightCommand_.func) lightCommand_.func = [this] { onPassUnifoAndBindTex(lightCommand_.getModelView()); };
            director->addCommand(&lightCommand_);
        }
    }
    // The command receives a pointer into quads_, not a vector, along with the live count, so dead
    // entries at the end are left out.
    quadCommand_.init(getGlobalZOrder(), texture_, programState_, blendFunc_, quads_.data(),
                      static_cast<size_t>(particleCount_), transform);
    quadCommand_.setSource(this);
    renderer->addCommand(&quadCommand_);
}

void QuorParticleSystemQuad::onExit() {
    // Emptied before the base class handles the exit, and only for a system that has both an exit
    // callback and a file name.
    if (exitCallback_ && !fileName_.empty()) particleCount_ = 0;
    QuorParticleSystem::onExit();
}

std::string QuorParticleSystemQuad::getDescription() const {
    // With 32-bit integers the longest text is 75 characters plus the terminator, so 96 is enough.
    char text[96];
    std::snprintf(text, sizeof text, "<QuorParticleSystemQuad | Tag = %d, Total Particles = %d>", getTag(),
                  totalParticles_);
    return text;
}
