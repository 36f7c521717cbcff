/*
 * Converts text in both directions one code point at a time: one step reads a character, an append
 * helper writes it in the other encoding. Ill-formed input is replaced while reading, by the
 * decoder for UTF-8 and by the surrogate checks in the loop for UTF-16. The append helpers check
 * nothing and rely on being handed a valid code point.
 */
#include "platform/Utf16.h"


namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool inRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// The allowed range of the second byte for a lead byte (Unicode table 3-7); later continuation
// bytes are always 0x80..0xBF. Returns the sequence length, 0 for a byte that cannot lead.
int sequenceFor(unsigned char lead, unsigned char& secondLow, unsigned char& secondHigh) {
    secondLow = 0x80;
    secondHigh = 0xBF;
    if (lead < 0x80) return 1;
    if (inRange(lead, 0xC2, 0xDF)) return 2;
    if (lead == 0xE0) { secondLow = 0xA0; return 3; }
    if (lead == 0xED) { secondHigh = 0x9F; return 3; }  // D800..DFFF are not characters
    if (inRange(lead, 0xE1, 0xEF)) return 3;
    if (lead == 0xF0) { secondLow = 0x90; return 4; }
    if (inRange(lead, 0xF1, 0xF3)) return 4;
    if (lead == 0xF4) { secondHigh = 0x8F; return 4; }  // nothing above U+10FFFF
    return 0;
}

// Decodes one character at `pos` and advances past it, or past the maximal ill-formed subpart.
char32_t decodeUtf8(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    unsigned char secondLow, secondHigh;
    const int length = sequenceFor(lead, secondLow, secondHigh);
    ++pos;
    if (length == 1) return lead;
    if (length == 0) return kReplacement;
    // The mask drops the length bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
    // E2 82 AC the value goes 0x2, 0x82, 0x20AC.
    char32_t value = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        if (pos >= text.size()) return kReplacement;
        const auto byte = static_cast<unsigned char>(text[pos]);
        // The narrowed range applies to the second byte alone. E0 80 80 fails here at once, and
        // each 80 is then read as a lead of its own, so three U+FFFD come out.
        const bool fits = i == 1 ? inRange(byte, secondLow, secondHigh) : inRange(byte, 0x80, 0xBF);
        if (!fits) return kReplacement;  // the byte is looked at again as a new lead
        value = (value << 6) | (byte & 0x3F);
        ++pos;
    }
    return value;
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    // U+1F600 leaves 0xF600: the upper ten bits 0x3D give D83D, the lower ten 0x200 give DE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no byte yields more than one unit; four bytes make a pair.
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) appendUtf16(out, decodeUtf8(utf8, pos));
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Three bytes per unit is the upper bound: a surrogate pair takes four bytes for two units.
    out.reserve(utf16.size() * 3);
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // The length test comes before the look at the next unit, so a high surrogate at the very
        // end counts as unpaired.
        if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
            // Steps over the low half, which would otherwise be replaced as unpaired.
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace platform
