#pragma once
// Deflate (over libdeflate) and inflate (over zlib), with the zlib (RFC 1950) and gzip (RFC 1952)
// wrappers.
#include <zlib.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine::archive {

enum class ZlibFormat { Zlib, Gzip };
enum class InflateInput { ZlibOrGzip, GzipOnly };

class ZlibCodec {
public:
    // Compresses all bytes in one pass; the level as zlib counts it (Z_DEFAULT_COMPRESSION: 6).
    static std::optional<std::string> deflate(std::string_view bytes, ZlibFormat format,
                                              int level = Z_DEFAULT_COMPRESSION);
    // Inflates one whole stream, however far it expands. Fails on a stream that is damaged,
    // ends early, or has bytes after its end.
    static std::optional<std::string> inflate(std::string_view bytes, InflateInput input = InflateInput::ZlibOrGzip);
};

}  // namespace engine::archive
