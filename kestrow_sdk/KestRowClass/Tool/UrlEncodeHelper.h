#pragma once
// Percent-encoding of request data: letters, digits and "-", ".", "_", "~" stay, a space becomes
// "+", every other byte "%XX" in upper-case hexadecimal.
#include <string>

class UrlEncodeHelper {
public:
    static std::string url_encode(const std::string& text);
    // "+" becomes a space and "%XX" (either case) that byte; a "%" without two hexadecimal
    // digits stays as it is.
    static std::string url_decode(const std::string& text);
};
