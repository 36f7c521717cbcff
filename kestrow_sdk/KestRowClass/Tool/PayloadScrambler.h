#pragma once
// The keyless scrambled text form of payloads exchanged with the maker's web services and of
// scrambled stored values: gzip, base64 with neighbouring characters swapped pairwise, "+" and
// "/" written as "-" and "_", and one filler character before the first and before every
// further `period` base64 characters. The fillers carry nothing; the decoder skips them.
#include <cstddef>
#include <functional>
#include <string>

namespace kestrow {

class PayloadScrambler {
public:
    // The period every encoder and decoder of the format uses, the web services' included.
    static constexpr size_t kPeriod = 8;

    // Draws one filler character.
    using FillerSource = std::function<char()>;

    // The text up to its first zero byte, scrambled. "" when compressing fails.
    static std::string scramble(const std::string& text, const FillerSource& filler, size_t period = kPeriod);
    // The original bytes, or "" for an empty text or a text that is not a scrambled payload.
    static std::string unscramble(const std::string& payload, size_t period = kPeriod);
};

}  // namespace kestrow
