/*
 * Builds sprites from a picture file, a texture or a sprite frame and keeps the rectangle, content
 * size and offset in step. The init forms all pass through the three-argument initWithTexture; the
 * frame forms then add the trim data with setSpriteFrame. A change of rectangle, trim or flip ends
 * in updateOffsetPosition. The sprite holds one reference to its texture and one to its program
 * state, given back on replacement or destruction.
 */
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <new>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr const char* kTag = "Sprite";

// The result is autoreleased, so a caller that keeps it must retain it. When init fails the sprite
// is deleted, and its destructor gives back the references taken so far.
template <class Init>
Sprite* createWith(Init init) {
    auto* sprite = new (std::nothrow) Sprite();
    if (sprite != nullptr && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

// The zero rectangle for a null texture means that replacing a texture with null also shrinks the
// content size to zero.
Rect wholeOf(const Texture2D* texture) {
    if (texture == nullptr) return Rect::ZERO;
    const Size size = texture->getContentSize();
    return Rect(0, 0, size.width, size.height);
}

}  // namespace

Sprite* Sprite::create() {
    return createWith([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& filename) {
    return createWith([&](Sprite* s) { return s->initWithFile(filename); });
}
Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createWith([&](Sprite* s) { return s->initWithFile(filename, rect); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith([&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWith([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::Sprite() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    static const std::string programName = GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(programName));
}

Sprite::~Sprite() {
    if (texture_ != nullptr) texture_->release();
    if (programState_ != nullptr) programState_->release();
}

bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO); }

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) return false;
    return initWithTexture(texture, wholeOf(texture));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) return false;
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) { return initWithTexture(texture, wholeOf(texture)); }

// May run again on a sprite in use, so flips and the old frame's offset are cleared before
// setTextureRect computes a position from them.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    flippedX_ = flippedY_ = false;
    unflippedOffsetPositionFromCenter_ = Vec2::ZERO;
    Node::setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Retain comes before release because the same texture may be passed again; released first, it
    // could be destroyed before it is reused.
    if (texture != nullptr) texture->retain();
    if (texture_ != nullptr) texture_->release();
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

// initWithTexture sizes the content to the trimmed rectangle; setSpriteFrame then changes it to
// the frame's original size and applies the trim offset.
bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    setSpriteFrame(frame);
    return true;
}

// Asks the cache only; the missing-frame hook is not consulted here, unlike in setSpriteFrame by
// name.
bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr) {
        Log::format(LogLevel::Warning, kTag, "no sprite frame %s", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture != nullptr) texture->retain();
    if (texture_ != nullptr) texture_->release();
    texture_ = texture;
    setTextureRect(wholeOf(texture));
}

void Sprite::setTexture(const std::string& filename) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(filename)) setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// rect_ and the content size must both be in place before updateOffsetPosition, which works from
// their difference.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rectRotated_ = rotated;
    rect_ = rect;
    setContentSize(untrimmedSize);
    updateOffsetPosition();
}

// Centres the trimmed rectangle in the content, then shifts it by the trim offset, negated on a
// flipped axis. With content 100 x 80, a rectangle of 60 x 40 and an offset of (5, -3), the result
// is (5 + 20, -3 + 20) = (25, 17); flipped in x it is (-5 + 20, 17) = (15, 17).
void Sprite::updateOffsetPosition() {
    Vec2 relative = unflippedOffsetPositionFromCenter_;
    if (flippedX_) relative.x = -relative.x;
    if (flippedY_) relative.y = -relative.y;
    const Size& size = getContentSize();
    offsetPosition_ = Vec2(relative.x + (size.width - rect_.size.width) / 2,
                           relative.y + (size.height - rect_.size.height) / 2);
}

namespace {

// One hook shared by all sprites. As a function-local static it is built on first use, so it can
// be set at any point of start-up.
Sprite::MissingFrameHook& missingFrameHook() {
    static Sprite::MissingFrameHook hook;
    return hook;
}

}  // namespace

void Sprite::setMissingFrameHook(MissingFrameHook hook) { missingFrameHook() = std::move(hook); }

void Sprite::setSpriteFrame(const std::string& name) {
    if (name.empty()) return;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr && missingFrameHook()) frame = missingFrameHook()(name);
    if (frame != nullptr) {
        setSpriteFrame(frame);
    } else {
        Log::format(LogLevel::Warning, kTag, "no sprite frame %s: the sprite keeps its picture", name.c_str());
    }
}

// The offset is stored first because setTextureRect reads it through updateOffsetPosition. The
// texture is swapped here rather than by setTexture, which would first show the whole texture.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    unflippedOffsetPositionFromCenter_ = frame->getOffset();
    Texture2D* texture = frame->getTexture();
    if (texture != texture_) {
        if (texture != nullptr) texture->retain();
        if (texture_ != nullptr) texture_->release();
        texture_ = texture;
    }
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

SpriteFrame* Sprite::getSpriteFrame() const {
    return SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, unflippedOffsetPositionFromCenter_,
                                          getContentSize());
}

// Compares rectangle, texture and offset; the rotation flag and the original size take no part.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame != nullptr && frame->getRect() == rect_ && frame->getTexture() == texture_ &&
           frame->getOffset() == unflippedOffsetPositionFromCenter_;
}

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    updateOffsetPosition();
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    updateOffsetPosition();
}

void Sprite::setGLProgramState(GLProgramState* state) {
    if (state == programState_) return;
    if (state != nullptr) state->retain();
    if (programState_ != nullptr) programState_->release();
    programState_ = state;
}

// The command is a member refilled on each draw, and the renderer is given its address, not a
// temporary's.
void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
    if (renderer == nullptr) renderer = Renderer::getCurrent();
    quadCommand_.init(getGlobalZOrder(), texture_, programState_, blend_, nullptr, 1, transform);
    quadCommand_.setSource(this);
    renderer->addCommand(&quadCommand_);
}

std::string Sprite::getDescription() const {
    char text[96];
    std::snprintf(text, sizeof text, "<Sprite | Tag = %d, TextureID = %u>", getTag(),
                  texture_ == nullptr ? 0u : texture_->getName());
    return text;
}

}  // namespace engine
