// Parses arbitrary bytes in both modes and checks what must hold for any input: a failed parse
// gives null and a message, a successful one clears the message, every accessor answers, and
// the dump of a parsed value parses back to an equal value with the same dump; text that cannot
// hold a comment reads the same in both modes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "json/Json.h"

using json11::Json;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// Touches every accessor of every value so that none of them can fault on any shape.
void walk(const Json& value, int depth) {
    check(depth <= Json::kMaxDepth + 1);
    (void)value.int_value();
    (void)value.number_value();
    (void)value.bool_value();
    (void)value.string_value().size();
    const std::string probe = "probe key";
    check(value.object_items().count(probe) || value[probe].is_null());
    check(value[value.array_items().size()].is_null());
    for (const Json& item : value.array_items()) walk(item, depth + 1);
    for (const auto& member : value.object_items()) {
        check(&value[member.first] == &member.second);
        walk(member.second, depth + 1);
    }
}

void parseAndCheck(const std::string& text, json11::JsonParse mode) {
    std::string err = "unset";
    const Json value = Json::parse(text, err, mode);
    if (!err.empty()) {
        check(value.is_null());
        return;
    }
    walk(value, 0);
    const std::string dumped = value.dump();
    std::string reparseErr;
    const Json reparsed = Json::parse(dumped, reparseErr);
    check(reparseErr.empty());
    check(reparsed == value);
    // -0.0 dumps as "-0", which reads back as the int 0; from there the dump is stable.
    check(reparsed.dump() == dumped || Json::parse(reparsed.dump(), reparseErr).dump() == reparsed.dump());
}

// The two modes read through different parsers; where no comment can start, both must give the
// same value and the same message.
void checkSameWithComments(const std::string& text) {
    if (text.find('/') != std::string::npos) return;
    std::string err;
    std::string errWithComments;
    const Json value = Json::parse(text, err);
    const Json withComments = Json::parse(text, errWithComments, json11::COMMENTS);
    check(err == errWithComments);
    check(value.dump() == withComments.dump());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    parseAndCheck(text, json11::STANDARD);
    parseAndCheck(text, json11::COMMENTS);
    checkSameWithComments(text);
    return 0;
}
