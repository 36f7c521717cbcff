#include "platform/JniHelper.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "platform/FakeJavaBackend.h"

using platform::FakeJavaBackend;
using platform::JavaMethod;
using platform::JavaValue;
using platform::JniHelper;
using Kind = platform::JavaValue::Kind;

namespace {

// A request that does not fit its signature never reaches the back end: on the real VM it
// would be undefined behaviour (an int read as a string reference).
struct BadRequest {
    const char* name;
    JavaMethod method;
    Kind result;
    std::vector<JavaValue> arguments;
    std::string line;
};

void PrintTo(const BadRequest& row, std::ostream* os) { *os << row.name; }

class JniHelperBadRequest : public ::testing::TestWithParam<BadRequest> {};

TEST_P(JniHelperBadRequest, GivesTheDefaultAndOneDiagnosticLineWithoutCalling) {
    const auto& row = GetParam();
    FakeJavaBackend fake;
    fake.answer(row.method, JavaValue::defaultFor(Kind::Int));
    JniHelper::setBackend(&fake);
    engine::CapturingLog log;

    const JavaValue answer =
        JniHelper::callStatic(row.method.classPath, row.method.name, row.method.signature, row.result, row.arguments);
    JniHelper::setBackend(nullptr);

    EXPECT_EQ(answer, JavaValue::defaultFor(row.result));
    EXPECT_TRUE(fake.calls().empty());
    EXPECT_TRUE(fake.missedCalls().empty());
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].text, row.line);
    EXPECT_EQ(log.records()[0].tag, JniHelper::kLogTag);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, JniHelperBadRequest,
    ::testing::Values(
        BadRequest{"ArgumentsSwapped", {"c/C", "setIntForKey", "(Ljava/lang/String;I)V"}, Kind::Void, {3, "key"},
                   "Static method c/C.setIntForKey (Ljava/lang/String;I)V called with (int, text)"},
        BadRequest{"ArgumentMissing", {"c/C", "getIntForKey", "(Ljava/lang/String;I)I"}, Kind::Int, {"key"},
                   "Static method c/C.getIntForKey (Ljava/lang/String;I)I called with (text)"},
        BadRequest{"ResultKindDiffers", {"c/C", "getAppVersion", "()I"}, Kind::Text, {},
                   "Static method c/C.getAppVersion ()I returns int, called for text"},
        BadRequest{"UnsupportedSignature", {"c/C", "read", "([B)V"}, Kind::Void, {},
                   "Unsupported signature of static method c/C.read ([B)V"},
        BadRequest{"NameWithZeroByte", {std::string("c/C\0x", 5), "ping", "()V"}, Kind::Void, {},
                   std::string("Malformed name of static method c/C\0x.ping ()V", 46)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JniHelperBackEnds, WithoutAVmTheCallsGoToTheSharedFake) {
    ASSERT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_EQ(&JniHelper::backend(), &FakeJavaBackend::shared());

    auto& shared = FakeJavaBackend::shared();
    shared.answer({"a/a/a/platform", "getAppVersion", "()I"}, 31);
    EXPECT_EQ(JniHelper::callStaticIntMethod("a/a/a/platform", "getAppVersion", "()I"), 31);
    EXPECT_EQ(shared.calls().size(), 1u);
    shared.reset();

    FakeJavaBackend other;
    JniHelper::setBackend(&other);
    EXPECT_EQ(&JniHelper::backend(), &other);
    JniHelper::setBackend(nullptr);
    EXPECT_EQ(&JniHelper::backend(), &FakeJavaBackend::shared());
}

TEST(JniHelperBackEnds, TextConversionsWithoutAnEnvironmentAreEmpty) {
    EXPECT_EQ(JniHelper::toUtf8(nullptr, nullptr), "");
    EXPECT_EQ(JniHelper::newJavaString(nullptr, "text"), nullptr);
}

}  // namespace
