// Inflates arbitrary bytes in both input modes and deflates them in both formats. What must hold:
// no crash; what the gzip-only mode accepts, the detecting mode accepts with the same result; and
// every deflated stream inflates back to the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/archive/ZlibCodec.h"

using namespace engine::archive;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto detected = ZlibCodec::inflate(bytes, InflateInput::ZlibOrGzip);
    auto gzipOnly = ZlibCodec::inflate(bytes, InflateInput::GzipOnly);
    if (gzipOnly) check(detected && *detected == *gzipOnly);
    for (ZlibFormat format : {ZlibFormat::Zlib, ZlibFormat::Gzip}) {
        auto packed = ZlibCodec::deflate(bytes, format);
        check(packed.has_value());
        auto unpacked = ZlibCodec::inflate(*packed);
        check(unpacked && *unpacked == bytes);
    }
    return 0;
}
