#pragma once
// A textured rectangle: a picture file, a rectangle of a texture, or a sprite frame. Sprites are
// centred on their position (anchor 0.5, 0.5). The blend function defaults to (source alpha, one
// minus source alpha). Drawing hands the renderer one quad command per visit.
#include <functional>
#include <string>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/QuadCommand.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the picture cannot be had (after the texture cache's missing-picture rule).
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null (logged) when the sprite-frame cache has no frame of the name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // A texture set alone shows the whole of it.
    virtual void setTexture(Texture2D* texture);
    // Null when the picture cannot be had: the sprite is then left as it was.
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return texture_; }

    // The rectangle of the texture shown, in points; the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // Where the trimmed rectangle sits inside the content rectangle.
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    // An empty name does nothing. A name the sprite-frame cache lacks is offered to the
    // missing-frame hook; when that gives no frame either, it is logged and the sprite is left
    // unchanged.
    virtual void setSpriteFrame(const std::string& name);
    // Makes a frame for a name the sprite-frame cache lacks (the game's rule); null for none.
    using MissingFrameHook = std::function<SpriteFrame*(const std::string& name)>;
    static void setMissingFrameHook(MissingFrameHook hook);
    virtual void setSpriteFrame(SpriteFrame* frame);
    // A new autoreleased frame describing what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    virtual void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // The program state the sprite draws with (retained); the shared state of the built-in
    // position-texture-colour program by default.
    virtual void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return programState_; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

protected:
    void updateOffsetPosition();

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 unflippedOffsetPositionFromCenter_;
    Vec2 offsetPosition_;
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool flippedX_ = false;
    bool flippedY_ = false;
    GLProgramState* programState_ = nullptr;
    QuadCommand quadCommand_;
};

}  // namespace engine
