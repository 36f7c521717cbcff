/*
 * Runs two checks over each row of a shared table of bridge functions, against a fake Java backend
 * that is installed before a test and removed after it. One check scripts an answer and expects
 * the call to arrive with the row's class path, name, signature and arguments; the other scripts
 * nothing and expects a default back. A row added to the table gets both checks without a change
 * here.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPlatformUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "AdBridgeRows.h"
#include "platform/FakeJavaBackend.h"
#include "platform/JniHelper.h"

namespace {

using adbridgerows::BridgeRow;
using adbridgerows::Kind;
using platform::JavaMethod;
using platform::JavaValue;

JavaValue answerFor(Kind kind) {
    switch (kind) {
        case Kind::Bool: return JavaValue(true);
        case Kind::Text: return JavaValue(adbridgerows::kKey);
        default: return JavaValue();
    }
}

class AdPlatformUtilsTest : public ::testing::TestWithParam<BridgeRow> {
protected:
    void SetUp() override { platform::JniHelper::setBackend(&java); }
    void TearDown() override { platform::JniHelper::setBackend(nullptr); }
    platform::FakeJavaBackend java;
};

TEST_P(AdPlatformUtilsTest, ReachesItsJavaMethodWithItsArgumentsAndGivesTheAnswer) {
    const BridgeRow& row = GetParam();
    const JavaMethod method{row.classPath, row.method, row.signature};
    java.answer(method, answerFor(row.result));
    EXPECT_EQ(row.call(), answerFor(row.result));
    ASSERT_EQ(java.calls().size(), 1u);
    EXPECT_EQ(java.calls()[0].method, method);
    EXPECT_EQ(java.calls()[0].arguments, row.arguments);
}

TEST_P(AdPlatformUtilsTest, AMissingJavaMethodIsNotCalledAndGivesTheDefault) {
    const BridgeRow& row = GetParam();
    const JavaValue result = row.call();
    EXPECT_TRUE(java.calls().empty());
    ASSERT_EQ(java.missedCalls().size(), 1u);
    // A row of another kind has no result compared here; its missed call is the evidence.
    if (row.result == Kind::Bool) { EXPECT_EQ(result, JavaValue(false)); }
    if (row.result == Kind::Text) { EXPECT_EQ(result, JavaValue("")); }
}

// Googletest takes only unique names of letters, digits and underscores here, so each row's
// operation must be one.
INSTANTIATE_TEST_SUITE_P(EveryRow, AdPlatformUtilsTest, ::testing::ValuesIn(adbridgerows::bridgeRows()),
                         [](const auto& info) { return std::string(info.param.operation); });

}  // namespace
