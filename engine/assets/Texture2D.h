#pragma once
// A texture. Headless there are no pixels on a GPU: a texture knows its pixel size, its size in
// points, whether its alpha is premultiplied, the file it came from and its sampling parameters.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/GL.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    enum class PixelFormat { AUTO, RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1, DEFAULT = AUTO };

    struct TexParams {
        GLuint minFilter = GL_LINEAR;
        GLuint magFilter = GL_LINEAR;
        GLuint wrapS = GL_CLAMP_TO_EDGE;
        GLuint wrapT = GL_CLAMP_TO_EDGE;
    };

    Texture2D();

    // Takes size and alpha from the picture. False for an empty picture.
    bool initWithImage(Image* image);
    // A texture over raw pixels of the format; false (with a log line) when the buffer is missing
    // or smaller than pixelsWide x pixelsHigh pixels, or a size is not positive.
    bool initWithData(const void* data, size_t dataLength, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);

    // A texture with no pixel data, as a render target has; false for a size that is not positive.
    bool initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format, const Size& contentSize);

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    // In points: pixels divided by the director's content scale factor.
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return contentSizeInPixels_; }
    bool hasPremultipliedAlpha() const { return premultipliedAlpha_; }
    PixelFormat getPixelFormat() const { return pixelFormat_; }

    void setTexParameters(const TexParams& params) { texParams_ = params; }
    const TexParams& getTexParameters() const { return texParams_; }
    // Nearest-neighbour sampling on and off.
    void setAliasTexParameters();
    void setAntiAliasTexParameters();
    bool isAliased() const { return texParams_.minFilter == GL_NEAREST; }

    // A name unique to this texture, like a GPU texture name.
    GLuint getName() const { return name_; }
    // The full path of the file the texture was loaded from; empty for one built from data.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

private:
    GLuint name_;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    Size contentSizeInPixels_;
    bool premultipliedAlpha_ = false;
    PixelFormat pixelFormat_ = PixelFormat::RGBA8888;
    TexParams texParams_;
    std::string path_;
};

}  // namespace engine
