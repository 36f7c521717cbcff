#pragma once
// The number rules of Json (see Json.h), shared by the value and the readers of parsed text.
#include <climits>
#include <cmath>
#include <cstdint>

namespace json11::numbers {

// Numbers written with at most this many characters and no '.', 'e' or 'E' are ints.
constexpr int kMaxIntChars = 9;

inline int decimalDigits(uint64_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// Whether an integer read from text is an int (a minus sign counts as a character).
inline bool isWrittenAsInt(int64_t value) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return (value < 0) + decimalDigits(magnitude) <= kMaxIntChars;
}

// int_value() of a double: truncated toward zero, saturated outside the int range, 0 for NaN.
inline int saturatingInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace json11::numbers
