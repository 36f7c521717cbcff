/*
 * Checks Base64 encoding and strict decoding on known pairs, round trips and malformed text.
 */
#include "engine/archive/Base64.h"

#include <gtest/gtest.h>

using engine::archive::Base64;

namespace {

TEST(Base64Test, EncodesTheStandardVectorsOnOneLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},
        {"foo", "Zm9v"},   {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xfb\xff\0", 3), "+/8A"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes) << text;
    }
    // 100 bytes give 136 characters, longer than the 76 at which MIME encoders break lines.
    EXPECT_EQ(Base64::encode(std::string(100, 'x')).find('\n'), std::string::npos);
}

TEST(Base64Test, RoundTripsBytesWithZeros) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i) {
        // 37 is odd, so 256 steps in a row produce every byte value, and the growing length passes
        // through all three padding cases.
        bytes.push_back(static_cast<char>(i * 37));
        EXPECT_EQ(Base64::decode(Base64::encode(bytes)), bytes) << i;
    }
}

TEST(Base64Test, RefusesTextThatIsNotBase64) {
    const char* cases[] = {"a$b=", "Zg=", "Zg", "Z===", "====", "Zg=a", "Zg==Zg==", "Zm9v\n", " Zg==", "Zm9v-_8A"};
    for (const char* text : cases) EXPECT_FALSE(Base64::decode(text)) << text;
    // The explicit length carries the zero byte into the decoder.
    EXPECT_FALSE(Base64::decode(std::string("Zm\0v", 4)));
}

}  // namespace
