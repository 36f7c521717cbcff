/*
 * Checks how a JNI method signature is split into parameter and result kinds, how a parsed
 * signature is matched against a list of values, and how values are written as text. A table
 * drives the parser through accepted and refused signatures; a refused one gives an empty
 * optional, so its kinds are not compared. The matching test starts from a signature that parses
 * and varies the order, the number and the C++ types of the values.
 */
#include "platform/JavaSignature.h"

#include <gtest/gtest.h>

using platform::JavaSignature;
using platform::JavaValue;
using Kind = platform::JavaValue::Kind;

namespace {

struct SignatureCase {
    const char* name;
    const char* signature;
    // When false, parameters and result are fillers that no check reads.
    bool supported;
    std::vector<Kind> parameters;
    Kind result;
};

// GoogleTest finds this by argument-dependent lookup and shows a failing row by its name, not as a
// dump of its bytes.
void PrintTo(const SignatureCase& row, std::ostream* os) { *os << row.name; }

class JniSignatureParse : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(JniSignatureParse, ReadsTheKindsOrRefusesTheSignature) {
    const auto& row = GetParam();
    const auto parsed = JavaSignature::parse(row.signature);
    // Stops on a mismatch, so a signature accepted by mistake is not also compared with the
    // fillers of its row.
    ASSERT_EQ(parsed.has_value(), row.supported);
    if (!parsed) return;
    EXPECT_EQ(parsed->parameters(), row.parameters);
    EXPECT_EQ(parsed->result(), row.result);
}

INSTANTIATE_TEST_SUITE_P(
    Signatures, JniSignatureParse,
    ::testing::Values(
        SignatureCase{"Void", "()V", true, {}, Kind::Void},
        SignatureCase{"AllKinds", "(Ljava/lang/String;IZFJ)Ljava/lang/String;", true,
                      {Kind::Text, Kind::Int, Kind::Bool, Kind::Float, Kind::Long}, Kind::Text},
        SignatureCase{"ThreeTexts", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", true,
                      {Kind::Text, Kind::Text, Kind::Text}, Kind::Void},
        SignatureCase{"Empty", "", false, {}, Kind::Void},
        SignatureCase{"NoParentheses", "I", false, {}, Kind::Void},
        SignatureCase{"Unclosed", "(I", false, {}, Kind::Void},
        SignatureCase{"NoResult", "(I)", false, {}, Kind::Void},
        SignatureCase{"TrailingText", "()VV", false, {}, Kind::Void},
        SignatureCase{"VoidParameter", "(V)V", false, {}, Kind::Void},
        SignatureCase{"OtherObject", "(Ljava/lang/Object;)V", false, {}, Kind::Void},
        SignatureCase{"ByteArray", "([B)V", false, {}, Kind::Void},
        SignatureCase{"Double", "(D)V", false, {}, Kind::Void},
        SignatureCase{"UnterminatedString", "(Ljava/lang/String)V", false, {}, Kind::Void}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JniSignatureAccepts, OnlyTheExactKindsInOrder) {
    const auto signature = *JavaSignature::parse("(Ljava/lang/String;I)I");
    const std::vector<JavaValue> exact = {"key", 3};
    const std::vector<JavaValue> swapped = {3, "key"};
    const std::vector<JavaValue> tooFew = {"key"};
    // The C++ type picks the kind: int64_t{3} is a long and is refused for I, although 3 would fit
    // an int.
    const std::vector<JavaValue> longForInt = {"key", int64_t{3}};
    EXPECT_TRUE(signature.accepts(exact));
    EXPECT_FALSE(signature.accepts(swapped));
    EXPECT_FALSE(signature.accepts(tooFew));
    EXPECT_FALSE(signature.accepts(longForInt));
}

TEST(JniValueToString, WritesValuesTheWayTheJavaSideRecordsThem) {
    EXPECT_EQ(JavaValue("t\xC3\xA9xt").toString(), "t\xC3\xA9xt");
    EXPECT_EQ(JavaValue(-7).toString(), "-7");
    EXPECT_EQ(JavaValue(true).toString(), "true");
    // 2^53 + 1, which a detour through double would turn into 9007199254740992.
    EXPECT_EQ(JavaValue(int64_t{9007199254740993}).toString(), "9007199254740993");
    EXPECT_EQ(JavaValue(0.25f).toString(), "0.25");
    // The shortest text that gives the same float back: printed as a double, 0.1f would show
    // 0.100000001490116. A whole number keeps one decimal, as in Java, hence 2.0 below.
    EXPECT_EQ(JavaValue(0.1f).toString(), "0.1");
    EXPECT_EQ(JavaValue(2.0f).toString(), "2.0");
    EXPECT_EQ(JavaValue().toString(), "");
}

}  // namespace
