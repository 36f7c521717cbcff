#pragma once
// A texture drawn into. Between begin and end every command submitted (nodes visited into
// Renderer::getCurrent(), or into any renderer) goes into the texture's draw list instead of the
// frame; beginWithClear first empties the list, begin keeps what was drawn before. The draw list
// is what the picture holds: tests read positions, sizes, pictures and blend functions from it.
// Its sprite shows the texture (flipped vertically, as render targets are).
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/render/DrawRecord.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node, public DrawTarget {
public:
    // Null for a size that is not positive.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888,
                                 GLuint depthStencilFormat = 0);
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format, GLuint depthStencilFormat);

    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    void begin();
    // Ends drawing; an end without a begin is ignored (logged).
    void end();
    bool isDrawing() const { return drawing_; }
    // Empties the picture to the colour (the draw list is dropped).
    void clear(float r, float g, float b, float a);
    const Color4F& getClearColor() const { return clearColor_; }

    const std::vector<DrawRecord>& getDrawList() const { return drawList_; }

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    Texture2D* getTexture() const { return texture_; }

    void record(DrawRecord record) override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

private:
    RenderTexture() = default;

    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    std::vector<DrawRecord> drawList_;
    Color4F clearColor_;
    bool drawing_ = false;
};

}  // namespace engine
