#pragma once
// Conversions between standard UTF-8 (our texts) and UTF-16 (Java strings). JNI's own
// "modified UTF-8" writes a character outside the Basic Multilingual Plane as two 3-byte
// surrogates, so texts cross the boundary as UTF-16 through these functions instead.
// Malformed input never fails: each ill-formed sequence (a stray or missing continuation byte,
// an overlong form, an encoded surrogate, a value above U+10FFFF, an unpaired surrogate) becomes
// one U+FFFD, following the Unicode "maximal subpart" practice.
#include <string>
#include <string_view>

namespace platform {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace platform
