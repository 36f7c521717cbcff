#pragma once
// A nine-slice sprite: the picture is cut by its cap insets into corners that keep their size,
// edges that stretch one way and a centre that stretches both, so the sprite can take any
// content (preferred) size. Headless only the sizes and insets are kept. Without a preferred size
// the content size is the picture's original size.
#include "engine/scene/Sprite.h"

namespace engine {

class Scale9Sprite : public Sprite {
public:
    enum class RenderingType { SIMPLE, SLICE };

    static Scale9Sprite* create();
    // Null when the picture cannot be had.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

    Scale9Sprite() = default;

    // In points of the original picture; zero means a third of the picture on every side.
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The size of the picture shown before any stretching.
    const Size& getOriginalSize() const { return originalSize_; }
    void setRenderingType(RenderingType type) { renderingType_ = type; }
    RenderingType getRenderingType() const { return renderingType_; }

    // Sets the preferred size.
    void setContentSize(const Size& size) override;
    // Keeps a preferred size that was set.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) override;
    using Sprite::setTextureRect;

private:
    Rect capInsets_;
    Size originalSize_;
    RenderingType renderingType_ = RenderingType::SLICE;
    bool preferredSizeSet_ = false;
    bool settingTextureRect_ = false;
};

}  // namespace engine
