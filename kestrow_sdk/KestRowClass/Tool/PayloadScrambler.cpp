#include "kestrow_sdk/KestRowClass/Tool/PayloadScrambler.h"

#include <cstring>
#include <iostream>
#include <utility>

#include "engine/archive/Base64.h"
#include "engine/archive/ZlibCodec.h"

namespace kestrow {

namespace {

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
    std::string base64 = engine::archive::Base64::encode(*gzip);
    swapPairs(base64);

    std::string out;
    out.reserve(base64.size() + base64.size() / period + 1);
    for (size_t i = 0; i < base64.size(); ++i) {
        if (i % period == 0) out += filler();
        const char c = base64[i];
        out += c == '+' ? '-' : c == '/' ? '_' : c;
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
