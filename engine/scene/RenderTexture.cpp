/*
 * Collects draw records while it is the current draw target and shows its texture through a
 * sprite. begin pushes the object onto the renderer's draw targets, record appends what arrives,
 * and end pops it again; drawing_ keeps pushes and pops in pairs. The sprite is retained but is
 * not a child, so visit has to reach it separately from the node's children.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format,
                                     GLuint depthStencilFormat) {
    auto* texture = new RenderTexture();
    if (!texture->initWithWidthAndHeight(width, height, format, depthStencilFormat)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

RenderTexture::~RenderTexture() {
    // A texture destroyed between begin and end must leave the renderer's targets first, or a
    // pointer to a dead object would stay there.
    if (drawing_) Renderer::popDrawTarget(this);
    if (sprite_ != nullptr) sprite_->release();
    if (texture_ != nullptr) texture_->release();
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                           GLuint depthStencilFormat) {
    (void)depthStencilFormat;
    if (!Node::init() || width <= 0 || height <= 0) {
        Log::format(LogLevel::Error, "RenderTexture", "cannot make a %dx%d render texture", width, height);
        return false;
    }
    // The member is set before the texture is initialised, so if that fails, create deletes the
    // object and the destructor releases the texture.
    texture_ = new Texture2D();
    if (!texture_->initWithSize(width, height, format, Size(float(width), float(height)))) return false;
    auto* sprite = Sprite::createWithTexture(texture_);
    sprite->setFlippedY(true);
    sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    setSprite(sprite);
    setContentSize(Size(float(width), float(height)));
    return true;
}

void RenderTexture::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    if (sprite != nullptr) sprite->retain();
    if (sprite_ != nullptr) sprite_->release();
    sprite_ = sprite;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) { beginWithClear(r, g, b, a, 0, 0); }

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth) {
    beginWithClear(r, g, b, a, depth, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
    (void)depth;
    (void)stencil;
    begin();
    clear(r, g, b, a);
}

void RenderTexture::begin() {
    // A begin while already drawing pushes nothing, so a single end closes the drawing however
    // many begins came before it. beginWithClear still empties the list in that case.
    if (drawing_) return;
    drawing_ = true;
    Renderer::pushDrawTarget(this);
}

void RenderTexture::end() {
    if (!drawing_) {
        Log::write(LogLevel::Warning, "RenderTexture", "end without begin");
        return;
    }
    drawing_ = false;
    Renderer::popDrawTarget(this);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    clearColor_ = Color4F(r, g, b, a);
    drawList_.clear();
}

void RenderTexture::record(DrawRecord record) {
    // The callback runs before the record is moved into the list, as its func cannot be relied on
    // after the move.
    if (record.func) record.func();
    drawList_.push_back(std::move(record));
}

void RenderTexture::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    const AffineTransform transform = getNodeToParentTransform().concat(parentTransform);
    if (sprite_ != nullptr) sprite_->visit(renderer, transform);
    // The base visit gets the parent's transform, not the one computed above, because it applies
    // this node's own transform itself. The sprite goes first, so it lies beneath the children.
    Node::visit(renderer, parentTransform);
}

}  // namespace engine
