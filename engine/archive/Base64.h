#pragma once
// Base64 with the standard alphabet and "=" padding, on one line (RFC 4648 section 4).
#include <optional>
#include <string>
#include <string_view>

namespace engine::archive {

class Base64 {
public:
    static std::string encode(std::string_view bytes);
    // Nothing for text that is not base64: a length that is not a multiple of 4, a character
    // outside the alphabet (line breaks and spaces included), or "=" anywhere but the last two
    // places. The empty text decodes to empty bytes.
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace engine::archive
