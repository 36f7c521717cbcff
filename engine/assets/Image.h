#pragma once
// A picture's header facts. Headless, nothing is decoded: the pixel size and the alpha flags come
// from the header (see ImageHeader). A PNG with alpha counts as premultiplied while the
// process-wide PNG premultiply switch is on (the default), as its pixels would be premultiplied
// on decoding.
#include <string>

#include "engine/assets/ImageHeader.h"
#include "engine/base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    Image() = default;

    // False (with a log line) when the bytes hold no picture header this reader knows.
    bool initWithImageData(const unsigned char* bytes, size_t size);
    // Reads the file through the file utilities; false when it is missing or not a picture.
    bool initWithImageFile(const std::string& path);

    int getWidth() const { return header_.width; }
    int getHeight() const { return header_.height; }
    bool hasAlpha() const { return header_.hasAlpha; }
    bool hasPremultipliedAlpha() const { return premultipliedAlpha_; }
    ImageHeader::Format getFileType() const { return header_.format; }
    const std::string& getFilePath() const { return filePath_; }

    static void setPNGPremultipliedAlphaEnabled(bool enabled);
    static bool isPNGPremultipliedAlphaEnabled();

private:
    ImageHeader header_;
    bool premultipliedAlpha_ = false;
    std::string filePath_;
};

}  // namespace engine
