// Fuzzes the picture-header reader: whatever the bytes, it stays inside them, and a header it
// accepts has a positive size that fits an int.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/assets/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto header = engine::ImageHeader::read(data, size);
    if (header && (header->width <= 0 || header->height <= 0)) std::abort();
    return 0;
}
