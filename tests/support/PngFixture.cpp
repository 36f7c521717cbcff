#include "PngFixture.h"

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace testing_support {
namespace {

void put32(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void putChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<unsigned char> makePng(int width, int height, bool alpha) {
    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.push_back(8);                  // bit depth
    header.push_back(alpha ? 6 : 2);      // colour type
    header.insert(header.end(), {0, 0, 0});  // compression, filter, interlace
    putChunk(out, "IHDR", header);

    const size_t rowBytes = 1 + size_t(width) * (alpha ? 4 : 3);  // filter byte + pixels
    std::vector<unsigned char> raw(rowBytes * size_t(height), 0);
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

bool writePng(const std::string& path, int width, int height, bool alpha) {
    const std::filesystem::path target(path);
    std::error_code error;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    const auto bytes = makePng(width, height, alpha);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bool(file);
}

}  // namespace testing_support
