#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"

#include <cstdlib>

RaveVeriNet* RaveVeriNet::getInstance() {
    static RaveVeriNet* instance = new RaveVeriNet();
    return instance;
}

int RaveVeriNet::randomInt(int a, int b) { return b < a ? a : a + std::rand() % (b - a + 1); }

std::string RaveVeriNet::randomString(int n) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string out;
    for (int i = 0; i < n; ++i) out += kAlphabet[randomInt(0, 61)];
    return out;
}

std::string RaveVeriNet::encrypt(const std::string& text) {
    return kestrow::PayloadScrambler::scramble(text, [] { return randomString(1)[0]; }, kScramblePeriod);
}
