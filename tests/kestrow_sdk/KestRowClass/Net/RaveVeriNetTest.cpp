#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ScrambledPayload.h"

namespace {

constexpr size_t P = RaveVeriNet::kScramblePeriod;

std::optional<std::string> unscramble(const std::string& payload) {
    return testing_support::unscramblePayload(payload, P);
}

bool isPayloadCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '=';
}

TEST(RaveVeriNetTest, ScrambledTextDecodesToTheOriginal) {
    std::string longText;
    for (int i = 0; i < 500; ++i) longText += "{\"level_id\":" + std::to_string(i) + ",\"x\":\"a+b/c\"}";
    for (const std::string& text : {std::string(""), std::string("a"), std::string("{\"level_id\":3}"), longText}) {
        const std::string payload = RaveVeriNet::getInstance()->encrypt(text);
        ASSERT_FALSE(payload.empty()) << "even the empty text carries a gzip stream";
        EXPECT_EQ(unscramble(payload), text);

        const size_t base64Length = payload.size() - (payload.size() + P) / (P + 1);
        EXPECT_EQ(payload.size(), base64Length + (base64Length + P - 1) / P);
        for (char c : payload) EXPECT_TRUE(isPayloadCharacter(c)) << c;
    }
}

TEST(RaveVeriNetTest, StopsAtTheFirstZeroByte) {
    const std::string text("visible\0hidden", 14);
    EXPECT_EQ(unscramble(RaveVeriNet::getInstance()->encrypt(text)), "visible");
}

TEST(RaveVeriNetTest, FillersDifferButCarryNothing) {
    const std::string text(300, 'q');
    const std::string first = RaveVeriNet::getInstance()->encrypt(text);
    const std::string second = RaveVeriNet::getInstance()->encrypt(text);
    ASSERT_EQ(first.size(), second.size());
    bool fillersDiffer = false;
    for (size_t i = 0; i < first.size(); ++i) {
        if (i % (P + 1) == 0) fillersDiffer |= first[i] != second[i];
        else EXPECT_EQ(first[i], second[i]) << i;
    }
    EXPECT_TRUE(fillersDiffer);
    EXPECT_EQ(unscramble(first), unscramble(second));
}

TEST(RaveVeriNetTest, RandomStringDrawsFromLettersOfBothCasesAndDigits) {
    const std::string drawn = RaveVeriNet::randomString(2000);
    ASSERT_EQ(drawn.size(), 2000u);
    bool upper = false, lower = false, digit = false;
    for (char c : drawn) {
        upper |= c >= 'A' && c <= 'Z';
        lower |= c >= 'a' && c <= 'z';
        digit |= c >= '0' && c <= '9';
        EXPECT_TRUE(isPayloadCharacter(c) && c != '-' && c != '_' && c != '=') << c;
    }
    EXPECT_TRUE(upper && lower && digit);
}

// The game draws from rand(); what the client uploads, and how long it is, must not move it.
TEST(RaveVeriNetTest, ScramblingAndRandomTextsLeaveTheGamesRandomStreamAlone) {
    RaveVeriNet* client = RaveVeriNet::getInstance();
    std::srand(11);
    const int expected = std::rand();
    std::srand(11);
    client->encrypt(std::string(5000, 'z') + "{\"ruid\": \"prl04bw0dyeym\"}");
    RaveVeriNet::randomString(5);
    EXPECT_EQ(std::rand(), expected);
}

}  // namespace
