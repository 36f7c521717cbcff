#pragma once
// Both sides of the scrambled upload format, for tests. The receiving side: drop the filler characters (one
// before every `period` characters), undo the pairwise swaps and the URL-safe characters,
// base64-decode and inflate the gzip stream. Nothing when the payload is not of that form.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "engine/archive/Base64.h"
#include "engine/archive/ZlibCodec.h"

namespace testing_support {

inline std::optional<std::string> unscramblePayload(const std::string& payload, size_t period) {
    std::string base64;
    for (size_t i = 0; i < payload.size(); ++i) {
        if (i % (period + 1) == 0) continue;
        const char c = payload[i];
        base64 += c == '-' ? '+' : c == '_' ? '/' : c;
    }
    for (size_t i = 0; i + 1 < base64.size(); i += 2) std::swap(base64[i], base64[i + 1]);
    auto gzip = engine::archive::Base64::decode(base64);
    if (!gzip || gzip->size() < 2 || static_cast<unsigned char>((*gzip)[0]) != 0x1f ||
        static_cast<unsigned char>((*gzip)[1]) != 0x8b)
        return std::nullopt;
    return engine::archive::ZlibCodec::inflate(*gzip, engine::archive::InflateInput::GzipOnly);
}

// The sending side, for tests that play the server: gzip, base64, the pairwise swaps, the
// URL-safe characters and one filler ('x') before every `period` characters.
inline std::string scramblePayload(const std::string& text, size_t period) {
    std::string base64 = engine::archive::Base64::encode(
        *engine::archive::ZlibCodec::deflate(text, engine::archive::ZlibFormat::Gzip));
    for (size_t i = 0; i + 1 < base64.size(); i += 2) std::swap(base64[i], base64[i + 1]);
    std::string payload;
    for (size_t i = 0; i < base64.size(); ++i) {
        if (i % period == 0) payload += 'x';
        const char c = base64[i];
        payload += c == '+' ? '-' : c == '/' ? '_' : c;
    }
    return payload;
}

}  // namespace testing_support
