/*
 * Converts bytes to comma-separated decimal text and reads such text into 32-bit words. Whole
 * groups of four survive the round trip exactly; a shorter tail returns as a full word with zero
 * high bytes, which adds up to three bytes.
 */
#include "Match3-Class/Controller/ReplayText.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The number in [first, last) without surrounding white space; false when it is not one.
bool parseNumber(const char* first, const char* last, int32_t& out) {
    while (first < last && isBlank(*first)) ++first;
    while (last > first && isBlank(last[-1])) --last;
    if (first == last) return false;
    // from_chars takes a minus but no plus, and reports 2147483648 as out of range. Comparing end
    // with last refuses leftovers such as the x in "12x".
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last;
}

}  // namespace

std::string ReplayText::fromBytes(const uint8_t* bytes, size_t size) {
    std::string text;
    text.reserve(size * 3 + 1);
    size_t at = 0;
    for (; at + 4 <= size; at += 4) {
        const uint32_t word = static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                              static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
        text += std::to_string(static_cast<int32_t>(word));
        text += ',';
    }
    if (at < size) {
        uint32_t rest = 0;
        // At most three bytes land here, so the number stays within 16777215 and parses as signed.
        // Bytes 1, 2 give 1 + 2 * 256 = 513.
        for (size_t i = 0; at + i < size; ++i) rest |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
        text += std::to_string(rest);
        text += ',';
    }
    text += '>';
    return text;
}

int ReplayText::toWords(const std::string& text, uint32_t* words, size_t capacity) {
    std::vector<uint32_t> read;
    const char* at = text.data();
    const char* end = at + text.size();
    while (true) {
        while (at < end && isBlank(*at)) ++at;
        if (at == end || *at == '>') break;
        const char* comma = at;
        while (comma < end && *comma != ',') ++comma;
        int32_t number = 0;
        if (comma == end || !parseNumber(at, comma, number) || read.size() == capacity) return -1;
        read.push_back(static_cast<uint32_t>(number));
        at = comma + 1;
    }
    // Copied only after the whole text has parsed, so a failure writes nothing.
    for (size_t i = 0; i < read.size(); ++i) words[i] = read[i];
    return static_cast<int>(read.size());
}
