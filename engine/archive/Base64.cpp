#include "engine/archive/Base64.h"

#include <openssl/evp.h>

#include <climits>

namespace engine::archive {
namespace {

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// OpenSSL's block decoder is lenient (it trims white space, and treats padding as data), so the
// strict form is checked here first.
bool isStrictBase64(std::string_view text, size_t& padding) {
    if (text.size() % 4 != 0) return false;
    padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!isAlphabet(text[i])) return false;
    }
    return true;
}

}  // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string text;
    size_t offset = 0;
    // EVP_EncodeBlock takes an int length; feed it in pieces that are multiples of 3 bytes.
    constexpr size_t piece = (INT_MAX / 4 / 3) * 3;
    while (offset < bytes.size()) {
        size_t length = std::min(piece, bytes.size() - offset);
        size_t start = text.size();
        text.resize(start + 4 * ((length + 2) / 3) + 1);
        int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + start),
                                      reinterpret_cast<const unsigned char*>(bytes.data() + offset),
                                      static_cast<int>(length));
        text.resize(start + static_cast<size_t>(written));
        offset += length;
    }
    return text;
}

std::optional<std::string> Base64::decode(std::string_view text) {
    size_t padding = 0;
    if (!isStrictBase64(text, padding)) return std::nullopt;
    std::string bytes;
    constexpr size_t piece = (INT_MAX / 4 / 4) * 4;
    size_t offset = 0;
    while (offset < text.size()) {
        size_t length = std::min(piece, text.size() - offset);
        size_t start = bytes.size();
        bytes.resize(start + length / 4 * 3 + 1);
        int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data() + start),
                                      reinterpret_cast<const unsigned char*>(text.data() + offset),
                                      static_cast<int>(length));
        if (written < 0) return std::nullopt;
        bytes.resize(start + static_cast<size_t>(written));
        offset += length;
    }
    // The block decoder counts the padding as zero bytes.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace engine::archive
