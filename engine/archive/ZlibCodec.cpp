#include "engine/archive/ZlibCodec.h"

#include <limits>

namespace engine::archive {
namespace {

constexpr int kWindowBits = 15;
constexpr int kGzipWrapper = 16;
constexpr int kDetectWrapper = 32;
constexpr size_t kInflateChunk = 64 * 1024;

Bytef* input(std::string_view bytes) { return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data())); }

}  // namespace

std::optional<std::string> ZlibCodec::deflate(std::string_view bytes, ZlibFormat format, int level) {
    if (bytes.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    int windowBits = format == ZlibFormat::Gzip ? kWindowBits + kGzipWrapper : kWindowBits;
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
    std::string output(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = input(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    int result = ::deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return output;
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
