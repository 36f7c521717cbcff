#include "kestrow_sdk/KestRowClass/Tool/PayloadScrambler.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <utility>

#include "engine/archive/Base64.h"
#include "engine/archive/ZlibCodec.h"

namespace kestrow {

namespace {

// Every byte as itself, except the base64 characters "+" and "/", written as "-" and "_".
constexpr std::array<char, 256> kUrlSafe = [] {
    std::array<char, 256> table{};
    for (size_t c = 0; c < table.size(); ++c) table[c] = static_cast<char>(c);
    table['+'] = '-';
    table['/'] = '_';
    return table;
}();

void swapPairs(std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); i += 2) std::swap(text[i], text[i + 1]);
}

}  // namespace

std::string PayloadScrambler::scramble(const std::string& text, const FillerSource& filler, size_t period) {
    if (period == 0) period = kPeriod;
    const std::string_view plain(text.c_str(), std::strlen(text.c_str()));
    auto gzip = engine::archive::ZlibCodec::deflate(plain, engine::archive::ZlibFormat::Gzip);
    if (!gzip) {
        std::cout << "compress failed!" << std::endl;
        return "";
    }
    const std::string base64 = engine::archive::Base64::encode(*gzip);
    const size_t size = base64.size();
    // One pass into storage of the final size: a filler, then up to `period` characters, each
    // base64 character taken from its pair neighbour (i ^ 1; a last unpaired one stays).
    std::string out(size + (size + period - 1) / period, '\0');
    char* next = out.data();
    for (size_t i = 0; i < size;) {
        *next++ = filler();
        for (const size_t end = std::min(size, i + period); i < end; ++i) {
            *next++ = kUrlSafe[static_cast<unsigned char>(base64[(i ^ 1) < size ? i ^ 1 : i])];
        }
    }
    return out;
}

std::string PayloadScrambler::unscramble(const std::string& payload, size_t period) {
    if (payload.empty()) return "";
    if (period == 0) period = kPeriod;
    std::string base64;
    base64.reserve(payload.size());
    for (size_t i = 0; i < payload.size(); ++i) {
        if (i % (period + 1) == 0) continue;
        const char c = payload[i];
        base64 += c == '-' ? '+' : c == '_' ? '/' : c;
    }
    swapPairs(base64);
    auto bytes = engine::archive::Base64::decode(base64);
    if (!bytes) return "";
    auto inflated = engine::archive::ZlibCodec::inflate(*bytes, engine::archive::InflateInput::ZlibOrGzip);
    return inflated ? *inflated : "";
}

}  // namespace kestrow
