#include "engine/base/JsonDocumentParse.h"

namespace engine {

namespace {

// What a character is to the compaction: JSON whitespace, a quote, a delimiter (stands alone or
// ends a string), or part of a literal or number (or a fault the parser reports either way).
enum CharClass : unsigned char { kPlain, kSpace, kQuote, kDelimiter };

struct CharClasses {
    CharClass of[256] = {};
    constexpr CharClasses() {
        for (unsigned char c : {' ', '\n', '\r', '\t'}) of[c] = kSpace;
        for (unsigned char c : {'{', '}', '[', ']', ':', ','}) of[c] = kDelimiter;
        of[static_cast<unsigned char>('"')] = kQuote;
    }
    CharClass operator[](char c) const { return of[static_cast<unsigned char>(c)]; }
};

constexpr CharClasses kClasses;

}  // namespace

std::string compactJsonText(std::string_view text) {
    std::string compact(text.size(), '\0');
    const char* from = text.data();
    const char* const end = from + text.size();
    char* to = compact.data();
    while (from < end && kClasses[*from] == kSpace) *to++ = *from++;
    while (from < end) {
        switch (kClasses[*from]) {
        case kSpace: {
            const char* next = from + 1;
            while (next < end && kClasses[*next] == kSpace) ++next;
            // Two tokens that would run together keep one space between them.
            if (next < end && kClasses[to[-1]] == kPlain && kClasses[*next] == kPlain) *to++ = ' ';
            from = next;
            break;
        }
        case kQuote:
            // A string, copied as it stands up to its closing quote (or the end of an unclosed one).
            *to++ = *from++;
            while (from < end) {
                const char c = *from++;
                *to++ = c;
                if (c == '"') break;
                if (c == '\\' && from < end) *to++ = *from++;
            }
            break;
        default: *to++ = *from++;
        }
    }
    compact.resize(static_cast<size_t>(to - compact.data()));
    return compact;
}

}  // namespace engine
