/*
 * Records what a texture is, its size, format, alpha and sampling, without storing pixels. One of
 * the three init methods fills in the size and format, each checking its input before it changes a
 * member, so a failed call leaves the texture as it was. Sizes are held in pixels and turned into
 * points through the director's content scale factor.
 */
#include "engine/assets/Texture2D.h"

#include "engine/assets/Image.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {
namespace {

// Counts up from 1, because in GL the name 0 stands for no texture.
GLuint nextTextureName = 1;

size_t bytesPerPixel(Texture2D::PixelFormat format) {
    switch (format) {
        case Texture2D::PixelFormat::RGB888: return 3;
        case Texture2D::PixelFormat::RGB565:
        case Texture2D::PixelFormat::AI88:
        case Texture2D::PixelFormat::RGBA4444:
        case Texture2D::PixelFormat::RGB5A1: return 2;
        case Texture2D::PixelFormat::A8:
        case Texture2D::PixelFormat::I8: return 1;
        // AUTO counts as four bytes because the init methods turn it into RGBA8888.
        case Texture2D::PixelFormat::AUTO:
        case Texture2D::PixelFormat::RGBA8888: return 4;
    }
    return 4;
}

float contentScaleFactor() { return Director::getInstance()->getContentScaleFactor(); }

}  // namespace

Texture2D::Texture2D() : name_(nextTextureName++) {}

bool Texture2D::initWithImage(Image* image) {
    if (image == nullptr || image->getWidth() <= 0 || image->getHeight() <= 0) {
        Log::write(LogLevel::Error, "Texture2D", "no picture to make a texture of");
        return false;
    }
    pixelsWide_ = image->getWidth();
    pixelsHigh_ = image->getHeight();
    // The content covers the whole picture here, while the other two methods take a content size
    // in points and scale it up.
    contentSizeInPixels_ = Size(float(pixelsWide_), float(pixelsHigh_));
    premultipliedAlpha_ = image->hasPremultipliedAlpha();
    pixelFormat_ = image->hasAlpha() ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    return true;
}

bool Texture2D::initWithData(const void* data, size_t dataLength, PixelFormat format, int pixelsWide,
                             int pixelsHigh, const Size& contentSize) {
    // The sizes are tested first, so the division never meets a zero width. Dividing the length
    // avoids a product that could overflow: 100 bytes of RGB565 at width 8 give 50 pixels and 6
    // full rows, so a height of 7 is refused.
    if (data == nullptr || pixelsWide <= 0 || pixelsHigh <= 0 ||
        dataLength / bytesPerPixel(format) / size_t(pixelsWide) < size_t(pixelsHigh)) {
        Log::format(LogLevel::Error, "Texture2D", "cannot make a %dx%d texture from %zu bytes", pixelsWide,
                    pixelsHigh, dataLength);
        return false;
    }
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    pixelFormat_ = format == PixelFormat::AUTO ? PixelFormat::RGBA8888 : format;
    contentSizeInPixels_ = Size(contentSize.width * contentScaleFactor(), contentSize.height * contentScaleFactor());
    premultipliedAlpha_ = false;
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format, const Size& contentSize) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        Log::format(LogLevel::Error, "Texture2D", "cannot make a %dx%d texture", pixelsWide, pixelsHigh);
        return false;
    }
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    pixelFormat_ = format == PixelFormat::AUTO ? PixelFormat::RGBA8888 : format;
    contentSizeInPixels_ = Size(contentSize.width * contentScaleFactor(), contentSize.height * contentScaleFactor());
    premultipliedAlpha_ = false;
    return true;
}

Size Texture2D::getContentSize() const {
    // Divides by the factor of the moment: 100 pixels are 50 points at factor 2, and the answer
    // changes if the factor does.
    return Size(contentSizeInPixels_.width / contentScaleFactor(), contentSizeInPixels_.height / contentScaleFactor());
}

void Texture2D::setAliasTexParameters() {
    // Both filters change together and the wrap modes are kept; isAliased looks at the minifying
    // filter alone.
    texParams_.minFilter = GL_NEAREST;
    texParams_.magFilter = GL_NEAREST;
}

void Texture2D::setAntiAliasTexParameters() {
    texParams_.minFilter = GL_LINEAR;
    texParams_.magFilter = GL_LINEAR;
}


}  // namespace engine
