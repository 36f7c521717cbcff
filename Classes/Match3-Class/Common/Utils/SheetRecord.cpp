/*
 * Each reader looks a key up in a JSON record and tests the value's type before converting it, so
 * absent or mistyped data gives a default instead of an error.
 */
#include "Match3-Class/Common/Utils/SheetRecord.h"

#include <cstdlib>

#include "Match3-Class/Common/Utils/ZelUtil.h"

namespace sheet_record {

int32_t integer(const json11::Json& record, const char* key) {
    const json11::Json& value = record[key];
    return value.is_number() ? value.int_value() : 0;
}

std::string text(const json11::Json& record, const char* key) {
    const json11::Json& value = record[key];
    return value.is_string() ? value.string_value() : std::string();
}

int32_t leadingInteger(const std::string& text) { return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)); }

int32_t integerAsText(const json11::Json& record, const char* key) { return leadingInteger(text(record, key)); }

std::vector<int32_t> integerList(const json11::Json& record, const char* key, const char* separator) {
    std::vector<std::string> pieces;
    ZelUtil::splitString(text(record, key), pieces, separator);
    std::vector<int32_t> numbers;
    // Empty pieces between separators count: "3,,7" split at "," gives 3, 0, 7, while "3,7," gives
    // just 3, 7 because the splitter drops the empty tail.
    for (const std::string& piece : pieces) numbers.push_back(leadingInteger(piece));
    return numbers;
}

}  // namespace sheet_record
