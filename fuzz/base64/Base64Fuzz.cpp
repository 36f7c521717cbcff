// Decodes arbitrary text and encodes arbitrary bytes. What must hold: no crash; decoded bytes
// encode to a text of the same length that decodes to the same bytes; every encoding decodes
// back to its bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/archive/Base64.h"

using engine::archive::Base64;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto decoded = Base64::decode(input)) {
        std::string again = Base64::encode(*decoded);
        check(again.size() == input.size());
        check(Base64::decode(again) == decoded);
    }
    std::string encoded = Base64::encode(input);
    check(encoded.size() % 4 == 0);
    check(Base64::decode(encoded) == std::string(input));
    return 0;
}
