/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions. Well-formed texts must come
 * out equal either way. Ill-formed UTF-8 and unpaired surrogates become U+FFFD instead of being
 * dropped; those rows run in one direction, since a replacement no longer tells which input it
 * came from.
 */
#include "platform/Utf16.h"

#include <gtest/gtest.h>

using platform::utf16ToUtf8;
using platform::utf8ToUtf16;

namespace {

struct WellFormed {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

void PrintTo(const WellFormed& row, std::ostream* os) { *os << row.name; }

class JniUtf16WellFormed : public ::testing::TestWithParam<WellFormed> {};

TEST_P(JniUtf16WellFormed, ConvertsBothWays) {
    EXPECT_EQ(utf8ToUtf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(utf16ToUtf8(GetParam().utf16), GetParam().utf8);
}

// The rows sit on the limits of the encoding: U+007F, U+07FF, U+FFFF and U+10FFFF are the last of
// one to four bytes, and U+10000 is the first to need a surrogate pair, D800 DC00.
INSTANTIATE_TEST_SUITE_P(
    Texts, JniUtf16WellFormed,
    ::testing::Values(WellFormed{"Empty", "", u""},
                      WellFormed{"AsciiWithZeroByte", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                      WellFormed{"OneTwoAndFourBytes", "1\xC3\xA9\xF0\x9F\x98\x80", u"1\u00E9\U0001F600"},
                      WellFormed{"ThreeBytes", "\xE2\x82\xAC", u"\u20AC"},
                      WellFormed{"LastOfEachLength", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
                                 u"\u007F\u07FF\uFFFF\U0010FFFF"},
                      WellFormed{"FirstAboveTheBasicPlane", "\xF0\x90\x80\x80", u"\U00010000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct IllFormed {
    const char* name;
    std::string utf8;
    std::u16string utf16;  // what it decodes to: one U+FFFD per maximal ill-formed subpart
};

void PrintTo(const IllFormed& row, std::ostream* os) { *os << row.name; }

class JniUtf8IllFormed : public ::testing::TestWithParam<IllFormed> {};

TEST_P(JniUtf8IllFormed, BecomesReplacementCharacters) { EXPECT_EQ(utf8ToUtf16(GetParam().utf8), GetParam().utf16); }

// F0 9F 98 at the end is the start of a valid sequence and becomes one U+FFFD as a whole. In E0 80
// AF the 80 cannot follow E0, which needs A0 to BF, so the three bytes are replaced one by one.
INSTANTIATE_TEST_SUITE_P(
    Bytes, JniUtf8IllFormed,
    ::testing::Values(IllFormed{"StrayContinuation", "a\x80z", u"a\uFFFDz"},
                      IllFormed{"TruncatedAtTheEnd", "a\xF0\x9F\x98", u"a\uFFFD"},
                      IllFormed{"TruncatedBeforeAscii", "\xE2\x82z", u"\uFFFDz"},
                      IllFormed{"OverlongSlash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                      IllFormed{"OverlongThreeBytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                      // JNI's modified UTF-8 of U+1F600: two encoded surrogates
                      IllFormed{"EncodedSurrogates", "\xED\xA0\xBD\xED\xB8\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                      IllFormed{"AboveUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      IllFormed{"InvalidLead", "\xFF\xFEok", u"\uFFFD\uFFFDok"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JniUtf16ToUtf8, UnpairedSurrogatesBecomeReplacementCharacters) {
    const std::u16string loneHigh = {u'a', char16_t(0xD83D), u'b'};
    // Both halves are there but low before high, which is no pair, so each is replaced.
    const std::u16string loneLowFirst = {char16_t(0xDE00), char16_t(0xD83D)};
    // The literal is split because b is a hex digit and would be read as part of \xBD.
    EXPECT_EQ(utf16ToUtf8(loneHigh), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(utf16ToUtf8(loneLowFirst), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
