/*
 * Builds sprite frames, converts their measures from points to pixels and manages the counted
 * reference a frame has on its texture. The factories and clone go through init, and init and
 * getTexture change the texture through setTexture, which keeps the count balanced until the
 * destructor gives the last reference back. A frame made from a file name starts without a texture
 * and gets it in getTexture.
 */
#include "engine/assets/SpriteFrame.h"

#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"

namespace engine {
namespace {

Rect toPixels(const Rect& rect) {
    // The factor is read at each call, so the pixel results follow a later change of it while the
    // stored points stay as they are.
    const float f = Director::getInstance()->getContentScaleFactor();
    return Rect(rect.origin.x * f, rect.origin.y * f, rect.size.width * f, rect.size.height * f);
}

}  // namespace

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return create(filename, rect, false, Vec2(0, 0), rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->init(nullptr, filename, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2(0, 0), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->init(texture, "", rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

void SpriteFrame::init(Texture2D* texture, const std::string& filename, const Rect& rect, bool rotated,
                       const Vec2& offset, const Size& originalSize) {
    setTexture(texture);
    textureFilename_ = filename;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
}

SpriteFrame::~SpriteFrame() {
    if (texture_ != nullptr) texture_->release();
}

Rect SpriteFrame::getRectInPixels() const { return toPixels(rect_); }

Vec2 SpriteFrame::getOffsetInPixels() const {
    const float f = Director::getInstance()->getContentScaleFactor();
    return Vec2(offset_.x * f, offset_.y * f);
}

Size SpriteFrame::getOriginalSizeInPixels() const {
    const float f = Director::getInstance()->getContentScaleFactor();
    return Size(originalSize_.width * f, originalSize_.height * f);
}

Texture2D* SpriteFrame::getTexture() {
    // When the load gives null the member stays null, so the next call tries the file again.
    if (texture_ == nullptr && !textureFilename_.empty()) setTexture(TextureCache::getInstance()->addImage(textureFilename_));
    return texture_;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // The new texture is retained before the old one is released, so that nothing the release
    // destroys can take the new one with it.
    if (texture != nullptr) texture->retain();
    if (texture_ != nullptr) texture_->release();
    texture_ = texture;
}

SpriteFrame* SpriteFrame::clone() const {
    auto* copy = new SpriteFrame();
    // Passes the member itself and not getTexture(), so cloning loads nothing: the copy of an
    // unloaded frame is unloaded too, and finds the picture by its own file name later.
    copy->init(texture_, textureFilename_, rect_, rotated_, offset_, originalSize_);
    copy->autorelease();
    return copy;
}

}  // namespace engine
