#pragma once
// The common front of the engine's JSON document readers: the text is parsed as JSON and the
// value handed to the document's own parser, which reports its faults into the same list. Text
// that is no JSON gives one fault with an empty path and leaves the document as it was.
#include <string>
#include <vector>

#include "json/Json.h"
#include "json/JsonView.h"

namespace engine {

template <typename DocumentParser, typename Fault, typename Document>
void parseJsonDocument(const std::string& text, std::vector<Fault>& faults, Document& document) {
    std::string parseError;
    const json11::Json json = json11::Json::parse(text, parseError);
    if (!parseError.empty()) {
        faults.push_back({"", "not JSON: " + parseError});
        return;
    }
    DocumentParser parser(faults);
    document = parser.parse(json);
}

// The same for a parser that reads any value with Json's reading interface
// (DocumentParser<json11::JsonView> and DocumentParser<json11::Json>): standard text is read in
// place, without building a Json of the whole text first; the rest (faults, a byte-order mark,
// numbers simdjson does not take) goes through Json::parse as above.
template <template <typename> typename DocumentParser, typename Fault, typename Document>
void parseJsonDocument(const std::string& text, std::vector<Fault>& faults, Document& document) {
    const json11::JsonText parsed(text);
    if (parsed.ok()) {
        DocumentParser<json11::JsonView> parser(faults);
        document = parser.parse(parsed.root());
        return;
    }
    parseJsonDocument<DocumentParser<json11::Json>>(text, faults, document);
}

}  // namespace engine
