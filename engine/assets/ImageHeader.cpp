/*
 * Recognises a picture by its leading signature bytes and hands the buffer to the reader for that
 * format, which picks out width, height and alpha. The readers check the buffer's length before
 * they touch a field and give nothing when the layout does not match. The sizes they find go
 * through make, the one place that refuses zero or oversized dimensions, so a returned header is
 * at least 1 by 1.
 */
#include "engine/assets/ImageHeader.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The largest value a 32-bit int holds. The casts in make rely on it, since a four-byte PNG field
// can hold more.
constexpr uint32_t kMaxDimension = 0x7FFFFFFF;

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t bigEndian16(const unsigned char* p) { return (uint32_t(p[0]) << 8) | uint32_t(p[1]); }
uint32_t littleEndian32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint32_t littleEndian24(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
}

std::optional<ImageHeader> make(ImageHeader::Format format, uint32_t width, uint32_t height, bool alpha) {
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) return std::nullopt;
    return ImageHeader{format, int(width), int(height), alpha};
}

// IHDR must come first. Colour types 4 and 6 carry alpha; the others gain it through a tRNS
// chunk, which must precede the first IDAT.
std::optional<ImageHeader> readPng(const unsigned char* bytes, size_t size) {
    // 33 bytes are the 8-byte signature plus the whole IHDR chunk: length 4, type 4, data 13, CRC
    // 4. The fixed offsets read below rest on this test.
    if (size < 33 || bigEndian32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return std::nullopt;
    const uint32_t width = bigEndian32(bytes + 16);
    const uint32_t height = bigEndian32(bytes + 20);
    const unsigned colourType = bytes[25];
    bool alpha = colourType == 4 || colourType == 6;
    size_t offset = 33;
    // offset never passes size, so the subtraction cannot wrap.
    while (!alpha && size - offset >= 8) {
        const uint32_t length = bigEndian32(bytes + offset);
        const unsigned char* type = bytes + offset + 4;
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) break;
        if (std::memcmp(type, "tRNS", 4) == 0) alpha = true;
        // The order matters: once length is known to fit, the second subtraction cannot wrap
        // either. A cut chunk ends the search without refusing the picture, as its size is already
        // known.
        if (length > size - offset - 8 || size - offset - 8 - length < 4) break;  // data + CRC
        offset += 12 + size_t(length);
    }
    return make(ImageHeader::Format::PNG, width, height, alpha);
}

// The three excluded codes lie in the frame range but introduce other segments, whose bytes are no
// dimensions.
bool isJpegFrameMarker(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageHeader> readJpeg(const unsigned char* bytes, size_t size) {
    size_t offset = 2;
    while (offset + 4 <= size) {
        if (bytes[offset] != 0xFF) return std::nullopt;
        const unsigned marker = bytes[offset + 1];
        if (marker == 0xFF) {  // fill byte
            ++offset;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // segments without length
            offset += 2;
            continue;
        }
        const uint32_t length = bigEndian16(bytes + offset + 2);
        // A segment's length counts its own two bytes but not the marker, hence the minimum of 2
        // and the step of 2 + length: a length of 16 at offset 2 leads to offset 20.
        if (length < 2 || length > size - offset - 2) return std::nullopt;
        if (isJpegFrameMarker(marker)) {
            // Length, precision, height and width take 2 + 1 + 2 + 2 = 7 bytes. Height is stored
            // before width, so the two are read in reverse for make.
            if (length < 7) return std::nullopt;
            const unsigned char* frame = bytes + offset + 4;
            return make(ImageHeader::Format::JPEG, bigEndian16(frame + 3), bigEndian16(frame + 1), false);
        }
        offset += 2 + length;
    }
    return std::nullopt;
}

std::optional<ImageHeader> readWebp(const unsigned char* bytes, size_t size) {
    // 12 bytes of RIFF header, 8 of chunk header and the 10 data bytes that the VP8X and VP8
    // branches read.
    if (size < 30) return std::nullopt;
    const unsigned char* chunk = bytes + 12;
    const unsigned char* data = chunk + 8;
    if (std::memcmp(chunk, "VP8X", 4) == 0) {
        const bool alpha = (data[0] & 0x10) != 0;
        return make(ImageHeader::Format::WEBP, littleEndian24(data + 4) + 1, littleEndian24(data + 7) + 1, alpha);
    }
    if (std::memcmp(chunk, "VP8L", 4) == 0) {
        if (data[0] != 0x2F) return std::nullopt;
        const uint32_t bits = littleEndian32(data + 1);
        // Width and height are stored minus one in 14 bits each, followed by the alpha bit:
        // 0x100FC0FF gives 255 + 1 = 256 by 63 + 1 = 64, with alpha.
        return make(ImageHeader::Format::WEBP, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1, ((bits >> 28) & 1) != 0);
    }
    if (std::memcmp(chunk, "VP8 ", 4) == 0) {
        if (data[3] != 0x9D || data[4] != 0x01 || data[5] != 0x2A) return std::nullopt;
        // The top two bits of each field are a scaling hint and are masked off. The size is stored
        // as it is here, so zero can occur and is left to make to refuse.
        const uint32_t width = (uint32_t(data[6]) | (uint32_t(data[7]) << 8)) & 0x3FFF;
        const uint32_t height = (uint32_t(data[8]) | (uint32_t(data[9]) << 8)) & 0x3FFF;
        return make(ImageHeader::Format::WEBP, width, height, false);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::read(const unsigned char* bytes, size_t size) {
    if (bytes == nullptr) return std::nullopt;
    if (size >= 8 && std::memcmp(bytes, kPngSignature, 8) == 0) return readPng(bytes, size);
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return readJpeg(bytes, size);
    if (size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WEBP", 4) == 0) {
        return readWebp(bytes, size);
    }
    return std::nullopt;
}

}  // namespace engine
