#pragma once
// Number and text conversions, a printf-style formatter with a fixed ceiling, character removal
// and splitting, used to build and take apart request texts. Pure apart from getTime.
#include <cstdint>
#include <string>
#include <vector>

// The leading decimal integer as atoi reads it (0 when there is none).
int string2Int(const std::string& text);
// The leading number as atof reads it, as a float.
float string2Float(const std::string& text);
std::string int2String(int32_t value);
std::string long2String(int64_t value);
std::string to_string_unityonly(int32_t value);
std::string to_string_unityonly(int64_t value);
// The engine's wall-clock time in whole seconds.
int32_t getTime();

// The printf result, cut to its first kFormatCeiling - 1 characters.
constexpr size_t kFormatCeiling = 102400;
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Every occurrence of the pattern replaced; an empty pattern changes nothing.
std::string replace(const std::string& text, const std::string& pattern, const std::string& replacement);

// Appends the pieces between delimiter characters (any character of `delimiters`), empty ones
// included: "a,,b" gives "a", "", "b"; "a," ends in ""; "" gives one empty piece; no
// delimiters give the whole text.
void rt_split(const std::string& text, const std::string& delimiters, std::vector<std::string>& pieces);
std::vector<std::string> split1(const std::string& text, const std::string& delimiters);

// Replaces the file's contents by the text and a line end; false when it cannot be written.
bool writeLineToFile(const std::string& path, const std::string& text);
// The file's lines joined without their line ends; "" when it cannot be read.
std::string readLinesJoined(const std::string& path);
