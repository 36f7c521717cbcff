#pragma once
// Size and alpha of a picture, read from its header alone. Nothing is decoded: headless, a
// texture needs only its pixel size and whether it carries alpha. PNG is the format of the
// shipped pictures; JPEG and WebP headers are read as well because some pictures come in them.
#include <cstddef>
#include <optional>

namespace engine {

struct ImageHeader {
    enum class Format { PNG, JPEG, WEBP };

    Format format = Format::PNG;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;

    // The header of the picture in the bytes, or nothing when they hold no picture this reader
    // knows or the header is cut short or inconsistent. Never reads outside the buffer.
    static std::optional<ImageHeader> read(const unsigned char* bytes, size_t size);
};

}  // namespace engine
