#pragma once
// Field readers of the spreadsheet-exported configuration records (tutorial steps, triggers):
// a missing key or a value of another JSON type reads as 0 or empty text.
#include <cstdint>
#include <string>
#include <vector>

#include "json/Json.h"

namespace sheet_record {
int32_t integer(const json11::Json& record, const char* key);
std::string text(const json11::Json& record, const char* key);
// The leading decimal integer of a text (blanks skipped, optional sign); 0 when none.
int32_t leadingInteger(const std::string& text);
// The leading integer of a text field.
int32_t integerAsText(const json11::Json& record, const char* key);
// A text field split at every separator, each piece read by its leading integer; a JSON number
// reads as an empty list.
std::vector<int32_t> integerList(const json11::Json& record, const char* key, const char* separator);
}  // namespace sheet_record
