#pragma once
// A rectangle of a texture, with the trim facts of a sprite sheet: whether the rectangle is stored
// rotated, the offset of the trimmed picture from the centre of the untrimmed one, and the
// untrimmed size. Rectangles are kept in points; the pixel forms use the content scale factor.
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // The texture is loaded from the file when it is first asked for.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    ~SpriteFrame() override;

    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    Rect getRectInPixels() const;
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }
    Vec2 getOffsetInPixels() const;
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }
    Size getOriginalSizeInPixels() const;

    // Null when the frame names a file that is not a picture.
    Texture2D* getTexture();
    void setTexture(Texture2D* texture);
    const std::string& getTextureFilename() const { return textureFilename_; }

    // An autoreleased copy sharing the texture.
    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;
    void init(Texture2D* texture, const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

    Texture2D* texture_ = nullptr;
    std::string textureFilename_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
