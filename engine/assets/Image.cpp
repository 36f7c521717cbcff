/*
 * Fills an image's header facts from bytes or from a file; the file route fetches the bytes
 * through FileUtils and then joins the in-memory route, so both share one header check.
 */
#include "engine/assets/Image.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
bool pngPremultipliedAlphaEnabled = true;
}

bool Image::initWithImageData(const unsigned char* bytes, size_t size) {
    const auto header = ImageHeader::read(bytes, size);
    if (!header) {
        Log::format(LogLevel::Error, "Image", "not a picture (%zu bytes%s%s)", size,
                    filePath_.empty() ? "" : ", ", filePath_.c_str());
        return false;
    }
    // Reached only with a valid header, so a failed call leaves the earlier size and alpha flags
    // in place.
    header_ = *header;
    // The switch is sampled here: changing it later leaves images already initialised as they
    // were.
    premultipliedAlpha_ =
        header_.format == ImageHeader::Format::PNG && header_.hasAlpha && pngPremultipliedAlphaEnabled;
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    // Stored before the read so that the log line for bytes that are no picture can name the file.
    filePath_ = path;
    // A picture a phone shows stays well below this.
    constexpr size_t kMaxPictureBytes = size_t(64) << 20;
    const Data data = FileUtils::getInstance().getDataFromFile(path, kMaxPictureBytes);
    if (data.isNull()) {
        Log::format(LogLevel::Error, "Image", "cannot read %s", path.c_str());
        return false;
    }
    return initWithImageData(data.getBytes(), data.getSize());
}

void Image::setPNGPremultipliedAlphaEnabled(bool enabled) { pngPremultipliedAlphaEnabled = enabled; }
bool Image::isPNGPremultipliedAlphaEnabled() { return pngPremultipliedAlphaEnabled; }

}  // namespace engine
