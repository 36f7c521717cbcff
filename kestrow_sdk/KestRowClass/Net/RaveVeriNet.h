#pragma once
// The statistics client of the service layer. So far it carries the payload scrambler's encoder
// that the statistics uploads use; its requests come with the service foundation.
#include <cstddef>
#include <string>

#include "kestrow_sdk/KestRowClass/Tool/PayloadScrambler.h"

class RaveVeriNet {
public:
    // How many base64 characters lie between two filler characters of a scrambled payload. Every
    // encoder and decoder of the format uses this value.
    static constexpr size_t kScramblePeriod = kestrow::PayloadScrambler::kPeriod;

    static RaveVeriNet* getInstance();

    // Scrambles a text for upload: the text up to its first zero byte, gzip-compressed, in
    // base64 with neighbouring characters swapped pairwise, "+" and "/" written as "-" and "_",
    // and a filler character before the first and before every further kScramblePeriod
    // characters. The fillers carry nothing. "" only when compressing fails.
    std::string encrypt(const std::string& text);

    // a + (rand() modulo (b - a + 1)); a without a draw when b is below a.
    static int randomInt(int a, int b);
    // n characters drawn from "a".."z", "A".."Z", "0".."9".
    static std::string randomString(int n);

private:
    RaveVeriNet() = default;
};
