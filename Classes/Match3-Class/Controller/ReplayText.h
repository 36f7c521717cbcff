#pragma once
// The text form of a replay record: decimal numbers, each followed by ",", ending with ">". Every
// whole group of four bytes is one signed 32-bit little-endian number; the one to three bytes that
// remain are one more little-endian number. A text whose first character is "#" stands for no
// record.
#include <cstddef>
#include <cstdint>
#include <string>

class ReplayText {
public:
    static std::string fromBytes(const uint8_t* bytes, size_t size);

    // Reads the numbers, each up to the next ",", into consecutive 32-bit words until the text is
    // used up or reaches ">"; white space around a number is allowed. The number of words read,
    // or -1 (and nothing written) when a number is not a decimal 32-bit number, lacks its ",", or
    // when there are more numbers than `capacity` words.
    static int toWords(const std::string& text, uint32_t* words, size_t capacity);

    static bool isNoRecord(const std::string& text) { return !text.empty() && text[0] == '#'; }
};
