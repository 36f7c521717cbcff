// Fuzzes the packed level decoder. An input is framed as: level id (2 bytes, little-endian), the
// number k of index entries (1 byte), 3 * k index bytes, then the data file. Whatever the bytes,
// the decoder must stay inside them; a record it accepts must build a level record, and writing it
// back must give a record that decodes to the same thing. Both forms of the decoder must agree.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <vector>

#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Level/LevelCodec.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// The stream form over the same bytes, through in-memory streams.
int decodeFromStreams(uint16_t id, const uint8_t* data, size_t dataSize, const uint8_t* index, size_t indexSize) {
    // fmemopen refuses empty buffers; an empty file is one byte opened and never read past zero.
    static const uint8_t empty = 0;
    FILE* dataFile = fmemopen(const_cast<uint8_t*>(dataSize ? data : &empty), dataSize ? dataSize : 1, "rb");
    FILE* indexFile = fmemopen(const_cast<uint8_t*>(indexSize ? index : &empty), indexSize ? indexSize : 1, "rb");
    int result = -1;
    if (dataFile && indexFile && dataSize > 0 && indexSize > 0) result = level_decode(id, dataFile, indexFile);
    if (dataFile) std::fclose(dataFile);
    if (indexFile) std::fclose(indexFile);
    return result;
}

std::vector<uint8_t> writtenRecord() {
    char* bytes = nullptr;
    size_t size = 0;
    FILE* data = open_memstream(&bytes, &size);
    FILE* index = std::tmpfile();
    g_level_write_offset = 0;
    check(data != nullptr && index != nullptr);
    check(level_write(data, index) == 0);
    std::fclose(data);
    std::fclose(index);
    std::vector<uint8_t> record(bytes, bytes + size);
    std::free(bytes);
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    if (size < 3) return 0;
    const uint16_t id = static_cast<uint16_t>(input[0] | (input[1] << 8));
    const size_t indexSize = std::min<size_t>(3u * input[2], size - 3);
    const uint8_t* index = input + 3;
    const uint8_t* data = index + indexSize;
    const size_t dataSize = size - 3 - indexSize;

    // Records are compared with memcmp: copy them with memcpy so that their padding (zeroed by the
    // decoder) comes along.
    const int result = level_decode(id, data, dataSize, index, indexSize);
    static s_level_cfg fromBytes;
    std::memcpy(&fromBytes, &g_level_cfg, sizeof fromBytes);
    // A stream that cannot hold a byte (an empty file) is not opened; the byte form fails there too.
    if (dataSize > 0 && indexSize > 0) {
        check(decodeFromStreams(id, data, dataSize, index, indexSize) == result);
        check(std::memcmp(&g_level_cfg, &fromBytes, sizeof fromBytes) == 0);
    }
    if (result != 0) return 0;

    check(CtlLevelData::getInstance()->setLevelData(&fromBytes) == 1);
    std::memcpy(&g_level_cfg, &fromBytes, sizeof fromBytes);
    const std::vector<uint8_t> record = writtenRecord();
    const uint8_t firstEntry[3] = {0, 0, 0};
    check(level_decode(1, record.data(), record.size(), firstEntry, 3) == 0);
    check(std::memcmp(&g_level_cfg, &fromBytes, sizeof fromBytes) == 0);
    return 0;
}
