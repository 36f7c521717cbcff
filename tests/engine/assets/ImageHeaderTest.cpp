/*
 * Checks that format, size and alpha can be read from the encoded bytes of an image. Small
 * builders assemble PNG, JPEG and WebP data in memory, and readBytes passes it to
 * ImageHeader::read, whose optional result is empty when the bytes are refused. The tests cover
 * accepted headers, refused ones, and a chunk length that runs past the buffer.
 */
#include "engine/assets/ImageHeader.h"

#include <gtest/gtest.h>

#include <vector>

#include "PngFixture.h"

using engine::ImageHeader;
using Bytes = std::vector<unsigned char>;

namespace {

std::optional<ImageHeader> readBytes(const Bytes& bytes) { return ImageHeader::read(bytes.data(), bytes.size()); }

// An RGB PNG with a tRNS chunk between IHDR and IDAT.
Bytes pngWithTransparencyChunk() {
    Bytes png = testing_support::makePng(3, 6, false);
    const Bytes trns = {0, 0, 0, 2, 't', 'R', 'N', 'S', 0, 0, 0xDE, 0xAD, 0xBE, 0xEF};
    // Offset 33 is where IHDR ends: 8 signature bytes, then 4 of length, 4 of type, 13 of data and
    // 4 of CRC.
    png.insert(png.begin() + 33, trns.begin(), trns.end());
    return png;
}

// SOF0 stores height before width, high byte first, so a width of 300 becomes 0x01, 0x2C.
Bytes jpeg(int width, int height) {
    return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00,  // SOI, APP0 of 2 bytes
            0xFF, 0xC0, 0x00, 0x0B, 0x08,                     // SOF0, length 11, precision
            Bytes::value_type(height >> 8), Bytes::value_type(height), Bytes::value_type(width >> 8),
            Bytes::value_type(width), 0x01, 0x01, 0x11, 0x00};
}

Bytes riff(const char* chunk, const Bytes& data) {
    Bytes out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(chunk[i]));
    // The length fills a single byte, so data must stay under 256 bytes. The zero padding added
    // below is not counted in it.
    out.insert(out.end(), {Bytes::value_type(data.size()), 0, 0, 0});
    out.insert(out.end(), data.begin(), data.end());
    out.resize(std::max<size_t>(out.size(), 40), 0);
    return out;
}

}  // namespace

TEST(ImageHeaderTest, ReadsSizeAndAlphaOfEachFormat) {
    struct Case {
        const char* name;
        Bytes bytes;
        ImageHeader::Format format;
        int width, height;
        bool alpha;
    };
    // The lossless bytes form the little-endian value 0x10004008: the low 14 bits hold width - 1 =
    // 8, the next 14 hold height - 1 = 1, and bit 28 marks alpha.
    const Case cases[] = {
        {"png rgba", testing_support::makePng(6, 9, true), ImageHeader::Format::PNG, 6, 9, true},
        {"png rgb", testing_support::makePng(12, 3, false), ImageHeader::Format::PNG, 12, 3, false},
        {"png rgb with tRNS", pngWithTransparencyChunk(), ImageHeader::Format::PNG, 3, 6, true},
        {"jpeg", jpeg(300, 200), ImageHeader::Format::JPEG, 300, 200, false},
        {"webp lossy", riff("VP8 ", {0, 0, 0, 0x9D, 0x01, 0x2A, 0x2C, 0x01, 0x96, 0x00}), ImageHeader::Format::WEBP,
         300, 150, false},
        {"webp lossless", riff("VP8L", {0x2F, 0x08, 0x40, 0x00, 0x10}), ImageHeader::Format::WEBP, 9, 2, true},
        {"webp extended", riff("VP8X", {0x10, 0, 0, 0, 0x1F, 0, 0, 0x3B, 0, 0}), ImageHeader::Format::WEBP, 32, 60,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto header = readBytes(c.bytes);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->format, c.format);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
        EXPECT_EQ(header->hasAlpha, c.alpha);
    }
}

TEST(ImageHeaderTest, RefusesCutOrInconsistentHeaders) {
    Bytes png = testing_support::makePng(3, 3);
    Bytes zeroWidth = png;
    zeroWidth[16] = zeroWidth[17] = zeroWidth[18] = zeroWidth[19] = 0;
    Bytes hugeWidth = png;
    // The width is big-endian at offset 16, so this makes it 0x80000003, more than a signed 32-bit
    // int can hold.
    hugeWidth[16] = 0x80;
    Bytes notIhdr = png;
    notIhdr[12] = 'X';
    const Bytes smallJpeg = jpeg(4, 4);
    // The 20-byte PNG ends between width and height; the 12-byte JPEG ends right after the SOF0
    // length.
    const Bytes cases[] = {
        Bytes(png.begin(), png.begin() + 20), zeroWidth, hugeWidth, notIhdr, Bytes{}, Bytes{'h', 'e', 'l', 'l', 'o'},
        Bytes(smallJpeg.begin(), smallJpeg.begin() + 12), jpeg(0, 4),
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(readBytes(cases[i]).has_value());
    }
    EXPECT_FALSE(ImageHeader::read(nullptr, 10).has_value());
}

TEST(ImageHeaderTest, ChunkLengthsPastTheEndStopTheAlphaScan) {
    Bytes png = testing_support::makePng(3, 3, false);
    // Only the length and type of the chunk after IHDR remain, yet the size must still be
    // reported.
    png.resize(33 + 8);
    png[33] = 0xFF;  // a chunk claiming ~4 GiB
    const auto header = readBytes(png);
    ASSERT_TRUE(header.has_value());
    EXPECT_FALSE(header->hasAlpha);
}
