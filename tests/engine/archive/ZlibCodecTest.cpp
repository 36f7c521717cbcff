/*
 * Packs texts with ZlibCodec::deflate in the zlib and gzip formats and checks that
 * ZlibCodec::inflate gives back the same bytes or refuses the stream. Both calls return an
 * optional result, so a refusal is an empty value and not an empty text. The cases cover the
 * choice of format, independence of successive calls, very high expansion, and input that is cut,
 * damaged or followed by extra bytes.
 */
#include "engine/archive/ZlibCodec.h"

#include <gtest/gtest.h>

using engine::archive::InflateInput;
using engine::archive::ZlibCodec;
using engine::archive::ZlibFormat;

namespace {

// The explicit length 18 keeps the zero bytes: built from the bare literal, the string would end
// after "zero". The empty text must also pack to a real stream that inflates to an empty text,
// which differs from a refusal.
const std::string kTexts[] = {
    std::string(),
    std::string("status"),
    std::string("zero\0bytes\0inside\0", 18),
    std::string(70000, '\0'),
};

TEST(ZlibCodecTest, RoundTripsInBothFormats) {
    for (ZlibFormat format : {ZlibFormat::Zlib, ZlibFormat::Gzip}) {
        for (const auto& text : kTexts) {
            SCOPED_TRACE(testing::Message() << (format == ZlibFormat::Gzip ? "gzip " : "zlib ") << text.size());
            auto packed = ZlibCodec::deflate(text, format);
            ASSERT_TRUE(packed);
            EXPECT_EQ(ZlibCodec::inflate(*packed), text);
            if (format == ZlibFormat::Gzip) {
                EXPECT_EQ(ZlibCodec::inflate(*packed, InflateInput::GzipOnly), text);
                EXPECT_EQ(static_cast<unsigned char>((*packed)[0]), 0x1f);
            } else {
                EXPECT_FALSE(ZlibCodec::inflate(*packed, InflateInput::GzipOnly)) << "gzip-only refuses a zlib stream";
            }
        }
    }
}

// Compressors and the output buffer are kept between calls: each text must still pack to the
// same bytes whatever was packed before it, and give only its own stream.
TEST(ZlibCodecTest, EachTextPacksAloneWhateverWasPackedBefore) {
    std::string large(300000, 'a');
    // Every seventh character is changed, for example i = 7 gives 217 % 26 = 9, the letter 'j', so
    // the text is not one single run.
    for (size_t i = 0; i < large.size(); i += 7) large[i] = static_cast<char>('a' + (i * 31) % 26);
    const std::string small = "{\"record_info\":{\"1\":\"RECORD_END\"}}";
    for (ZlibFormat format : {ZlibFormat::Zlib, ZlibFormat::Gzip}) {
        const std::string smallFirst = ZlibCodec::deflate(small, format).value();
        const std::string largeFirst = ZlibCodec::deflate(large, format).value();
        const std::string smallAfterLarge = ZlibCodec::deflate(small, format).value();
        // Level 1 is used between two packings at the default level; the next default call must
        // give the bytes of largeFirst again, so a level must not outlast its call.
        const std::string largeAtLevel1 = ZlibCodec::deflate(large, format, 1).value();
        EXPECT_EQ(smallAfterLarge, smallFirst);
        EXPECT_EQ(ZlibCodec::deflate(large, format).value(), largeFirst);
        EXPECT_LT(smallAfterLarge.size(), 100u);
        EXPECT_EQ(ZlibCodec::inflate(smallAfterLarge), small);
        EXPECT_EQ(ZlibCodec::inflate(largeAtLevel1), large);
    }
}

TEST(ZlibCodecTest, InflatesWholeHoweverFarItExpands) {
    std::string text(4 << 20, 'a');
    for (size_t i = 0; i < text.size(); i += 4099) text[i] = static_cast<char>('b' + i % 7);
    auto packed = ZlibCodec::deflate(text, ZlibFormat::Gzip);
    ASSERT_TRUE(packed);
    // Guards the premise of the test: 4194304 bytes must pack to at most 41943, so an output
    // buffer sized by a modest multiple of the input would not hold the result.
    ASSERT_GE(text.size(), 100 * packed->size());
    EXPECT_EQ(ZlibCodec::inflate(*packed, InflateInput::GzipOnly), text);
}

TEST(ZlibCodecTest, RefusesStreamsThatDoNotEndCleanly) {
    const std::string text = "a text long enough to be worth compressing, compressing, compressing";
    for (ZlibFormat format : {ZlibFormat::Zlib, ZlibFormat::Gzip}) {
        std::string packed = ZlibCodec::deflate(text, format).value();
        std::string flipped = packed;
        // The last four bytes of a zlib stream are its checksum, and the last four of a gzip
        // stream are the length, so the second byte from the end lies in the trailer in both
        // formats.
        flipped[flipped.size() - 2] ^= 0x40;  // inside the checksum or length trailer
        const std::pair<const char*, std::string> cases[] = {
            {"truncated by one byte", packed.substr(0, packed.size() - 1)},
            {"only the header", packed.substr(0, 2)},
            {"trailer damaged", flipped},
            {"bytes after the end", packed + "x"},
            {"not compressed at all", text},
            {"empty", std::string()},
        };
        for (const auto& [name, bytes] : cases) {
            EXPECT_FALSE(ZlibCodec::inflate(bytes)) << name << (format == ZlibFormat::Gzip ? " (gzip)" : " (zlib)");
        }
    }
}

}  // namespace
