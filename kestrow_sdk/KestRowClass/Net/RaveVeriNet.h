#pragma once
// The statistics HTTP client: GET requests by network action code for the per-user statistics
// and the attribution calls, with the same retries as KestrowNet, gzip replies of the statistics
// codes inflated before anything else, and its own payload scrambler encoder. Engine thread only.
#include <cstddef>
#include <string>

#include "kestrow_sdk/KestRowClass/Net/NetAct.h"
#include "kestrow_sdk/KestRowClass/Net/ServiceRequest.h"
#include "kestrow_sdk/KestRowClass/Tool/PayloadScrambler.h"

// Inflates one gzip stream (gzip header required) into the buffer in a single pass; returns
// zlib's result code. Whatever fits is left in the buffer.
int gzDecompress(const char* bytes, size_t byteCount, char* output, size_t outputSize);

class RaveVeriNet {
public:
    // How many base64 characters lie between two filler characters of a scrambled payload. Every
    // encoder and decoder of the format uses this value.
    static constexpr size_t kScramblePeriod = kestrow::PayloadScrambler::kPeriod;

    // Created on first use (seeding rand() and the client's own generators from the clock first).
    static RaveVeriNet* getInstance();

    // The code's URL prefix for codes 13, 15 to 20 and 26; "" for every other code.
    std::string getUrl(int code) const;
    // GET of the prefix followed by the data.
    void sendHttp(int code, const std::string& data, kestrow::NetCallback callback, int retries, float delay);
    void sendHttpDyTime(int code, const std::string& data, kestrow::NetCallback callback, int retries, float delay);
    // Codes 13 and 18 need a JSON object whose "status" is the number 1; the others pass.
    bool checkResponeDataStatus(int code, const std::string& body) const;
    // Whether the code's replies are gzip streams (13, 18, 19, 20, 26).
    static bool isGzipReply(int code);

    // Scrambles a text for upload: the text up to its first zero byte, gzip-compressed, in
    // base64 with neighbouring characters swapped pairwise, "+" and "/" written as "-" and "_",
    // and a filler character before the first and before every further kScramblePeriod
    // characters. The fillers carry nothing. "" only when compressing fails.
    std::string encrypt(const std::string& text);

    // a + (the client's own draw modulo (b - a + 1)), leaving rand() to the game; a without a draw
    // when b is below a.
    static int randomInt(int a, int b);
    // n characters drawn from "a".."z", "A".."Z", "0".."9".
    static std::string randomString(int n);
    // a + (the client's next MINSTD state modulo (b - a + 1)); a without a draw when b is below a.
    static int randomIntEx(int a, int b);

private:
    RaveVeriNet() = default;

    void onReply(int code, const std::string& data, const kestrow::NetCallback& callback, float delay,
                 const kestrow::ServiceReply& reply);
};
