// Fuzzes the property-list reader over arbitrary bytes: it must never fault, and what it returns
// can be walked and read whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/assets/PropertyList.h"
#include "engine/base/Log.h"

namespace {

void walk(const engine::Value& value, int depth) {
    if (depth > engine::PropertyList::kMaxDepth + 1) std::abort();
    (void)value.asString();
    (void)value.asDouble();
    for (const auto& item : value.asValueVector()) walk(item, depth + 1);
    for (const auto& [key, item] : value.asValueMap()) walk(item, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const char* text = reinterpret_cast<const char*>(data);
    walk(engine::Value(engine::PropertyList::parseDictionary(text, size, "fuzz")), 0);
    walk(engine::Value(engine::PropertyList::parseArray(text, size, "fuzz")), 0);
    return 0;
}
