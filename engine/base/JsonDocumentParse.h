#pragma once
// The common front of the engine's JSON document readers: the text is parsed as JSON and the
// value handed to the document's own parser, which reports its faults into the same list. Text
// that is no JSON gives one fault with an empty path and leaves the document as it was.
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace engine {

// The text with the whitespace between its tokens dropped wherever no two tokens would meet.
// Shipped documents are indented, and the JSON parser pays for every character it skips; the
// parsed value is the same. A run of whitespace stays as one space where a literal or number
// ends on one side and starts on the other ("1 2" must stay two tokens), and whatever precedes
// the first token is kept as it is (a byte-order mark counts only at the very start).
std::string compactJsonText(std::string_view text);

template <typename DocumentParser, typename Fault, typename Document>
void parseJsonDocument(const std::string& text, std::vector<Fault>& faults, Document& document) {
    std::string parseError;
    json11::Json json = json11::Json::parse(compactJsonText(text), parseError);
    // The parser's message names the place of the fault in the text as written.
    if (!parseError.empty()) json = json11::Json::parse(text, parseError);
    if (!parseError.empty()) {
        faults.push_back({"", "not JSON: " + parseError});
        return;
    }
    DocumentParser parser(faults);
    document = parser.parse(json);
}

}  // namespace engine
