#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/archive/Base64.h"
#include "engine/archive/ZlibCodec.h"
#include "engine/base/Log.h"

RaveVeriNet* RaveVeriNet::getInstance() {
    static RaveVeriNet* instance = new RaveVeriNet();
    return instance;
}

int RaveVeriNet::randomInt(int a, int b) { return a + std::rand() % (b - a + 1); }

std::string RaveVeriNet::randomString(int n) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string out;
    for (int i = 0; i < n; ++i) out += kAlphabet[randomInt(0, 61)];
    return out;
}

std::string RaveVeriNet::encrypt(const std::string& text) {
    const std::string_view plain(text.c_str(), std::strlen(text.c_str()));
    auto gzip = engine::archive::ZlibCodec::deflate(plain, engine::archive::ZlibFormat::Gzip);
    if (!gzip) {
        engine::Log::write(engine::LogLevel::Error, "RaveVeriNet", "compress failed!");
        return "";
    }
    std::string base64 = engine::archive::Base64::encode(*gzip);
    for (size_t i = 0; i + 1 < base64.size(); i += 2) std::swap(base64[i], base64[i + 1]);

    std::string out;
    out.reserve(base64.size() + base64.size() / kScramblePeriod + 1);
    for (size_t i = 0; i < base64.size(); ++i) {
        if (i % kScramblePeriod == 0) out += randomString(1);
        const char c = base64[i];
        out += c == '+' ? '-' : c == '/' ? '_' : c;
    }
    return out;
}
