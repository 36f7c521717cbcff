#pragma once
// Builds a Json from text through well-kept parsers, so the grammar is theirs and the values
// follow json11's rules (see Json.h): simdjson reads standard text, nlohmann-json's SAX parser
// text with comments and whatever simdjson rejects, so that a fault is named as before.
#include <string>
#include <string_view>

#include "json/Json.h"

namespace json11 {

class JsonParser {
public:
    // On failure returns null and sets err; on success clears err.
    static Json parse(std::string_view text, std::string& err, JsonParse strategy);
};

}  // namespace json11
