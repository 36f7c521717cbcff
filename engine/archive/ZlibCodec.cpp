#include "engine/archive/ZlibCodec.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <limits>

namespace engine::archive {
namespace {

constexpr int kWindowBits = 15;
constexpr int kGzipWrapper = 16;
constexpr int kDetectWrapper = 32;
constexpr size_t kInflateChunk = 64 * 1024;
// zlib's default level; libdeflate goes up to 12. At the default, libdeflate's 6 is also the
// fastest of its levels that packs no play record larger than zlib's 6 does (its 5 packs some
// up to 2% larger).
constexpr int kDefaultLevel = 6;
constexpr int kMaxLevel = 12;

Bytef* input(std::string_view bytes) { return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data())); }

// A compressor per level and thread, made on first use: a level-6 compressor is some hundred
// kilobytes of match-finder tables that every compression starts afresh, so reusing one gives the
// same bytes without allocating those pages and faulting them in again on every call.
libdeflate_compressor* compressorFor(int level) {
    thread_local struct Compressors {
        std::array<libdeflate_compressor*, kMaxLevel + 1> byLevel{};
        ~Compressors() {
            for (libdeflate_compressor* compressor : byLevel) {
                if (compressor) libdeflate_free_compressor(compressor);
            }
        }
    } kept;
    libdeflate_compressor*& compressor = kept.byLevel[static_cast<size_t>(level)];
    if (!compressor) compressor = libdeflate_alloc_compressor(level);
    return compressor;
}

}  // namespace

std::optional<std::string> ZlibCodec::deflate(std::string_view bytes, ZlibFormat format, int level) {
    if (bytes.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    // libdeflate compresses a whole buffer faster than zlib, at the same or a better ratio, into
    // the same standard streams.
    const int compressionLevel = level < 0 ? kDefaultLevel : std::min(level, kMaxLevel);
    libdeflate_compressor* compressor = compressorFor(compressionLevel);
    if (!compressor) return std::nullopt;
    const bool gzip = format == ZlibFormat::Gzip;
    const size_t bound = gzip ? libdeflate_gzip_compress_bound(compressor, bytes.size())
                              : libdeflate_zlib_compress_bound(compressor, bytes.size());
    // The bound is about the input's size; the stream is mostly a fraction of it. The output goes
    // to a kept scratch buffer, and only the stream's bytes are copied out.
    thread_local std::string scratch;
    if (scratch.size() < bound) scratch.resize(bound);
    const size_t written =
        gzip ? libdeflate_gzip_compress(compressor, bytes.data(), bytes.size(), scratch.data(), bound)
             : libdeflate_zlib_compress(compressor, bytes.data(), bytes.size(), scratch.data(), bound);
    if (written == 0) return std::nullopt;
    return std::string(scratch.data(), written);
}

std::optional<std::string> ZlibCodec::inflate(std::string_view bytes, InflateInput accept) {
    if (bytes.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    int windowBits = kWindowBits + (accept == InflateInput::GzipOnly ? kGzipWrapper : kDetectWrapper);
    if (inflateInit2(&stream, windowBits) != Z_OK) return std::nullopt;
    stream.next_in = input(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string output;
    int result = Z_OK;
    while (result == Z_OK) {
        size_t start = output.size();
        output.resize(start + kInflateChunk);
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + start);
        stream.avail_out = static_cast<uInt>(kInflateChunk);
        result = ::inflate(&stream, Z_NO_FLUSH);
        output.resize(start + kInflateChunk - stream.avail_out);
        // No progress with input left means the stream cannot go on (Z_BUF_ERROR); with no input
        // left it ended early.
        if (result == Z_BUF_ERROR || (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) break;
    }
    bool clean = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!clean) return std::nullopt;
    return output;
}

}  // namespace engine::archive
