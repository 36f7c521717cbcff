#pragma once
// Builds a Json from text through nlohmann-json's SAX parser, so the grammar is the well-kept
// parser's and the values follow json11's rules (see Json.h).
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
