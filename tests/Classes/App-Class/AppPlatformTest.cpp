/*
 * Runs every bridge row twice: once with an answer registered for the Java method, once with none.
 * The fake backend is one shared object that records the calls it could answer, so the tests judge
 * a call by its result and by that record. A separate test follows log lines through to the Java
 * side.
 */
#include "App-Class/AppPlatform.h"

#include <gtest/gtest.h>

#include "AppPlatformRows.h"
#include "ReportLogCapture.h"
#include "platform/FakeJavaBackend.h"

namespace {

using appplatformrows::Row;
using platform::FakeJavaBackend;
using platform::JavaValue;

class AppPlatformTest : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override { FakeJavaBackend::shared().reset(); }
    void TearDown() override {
        FakeJavaBackend::shared().reset();
        // The class path is static and would otherwise stay changed for later tests.
        AppPlatform::setUtilsClassPath(AppPlatform::kUtilsClassPath);
    }
};

TEST_P(AppPlatformTest, ReachesTheConfiguredClassWithItsArgumentsAndGivesItsAnswer) {
    const Row& row = GetParam();
    AppPlatform::setUtilsClassPath("org/example/Utils");
    FakeJavaBackend& java = FakeJavaBackend::shared();
    // The answer is found by class, name and signature together. If one of them differed from the
    // row, the call would go unrecorded, as in the test without the class, and the size check
    // below would fail.
    java.answer({"org/example/Utils", row.method, row.signature}, appplatformrows::answerFor(row.result));
    const JavaValue result = row.call(*AppPlatform::getInstance());
    EXPECT_EQ(result, appplatformrows::answerFor(row.result));
    ASSERT_EQ(java.calls().size(), 1u);
    EXPECT_EQ(java.calls()[0].method.classPath, "org/example/Utils");
    EXPECT_EQ(java.calls()[0].arguments, row.arguments);
}

TEST_P(AppPlatformTest, WithoutTheClassEachCallDoesNothingAndAnswersTheDefault) {
    const Row& row = GetParam();
    const JavaValue result = row.call(*AppPlatform::getInstance());
    // A void operation has no default to give, so its row returns the empty value made by its own
    // lambda.
    EXPECT_EQ(result, row.result == JavaValue::Kind::Void ? JavaValue() : JavaValue::defaultFor(row.result));
    EXPECT_TRUE(FakeJavaBackend::shared().calls().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, AppPlatformTest, ::testing::ValuesIn(appplatformrows::rows()),
                         [](const auto& info) { return std::string(info.param.operation); });

TEST(AppPlatformLogTest, ReportLogHandsTheLineToTheJavaSide) {
    ReportLogCapture capture;
    AppPlatform::getInstance()->reportLog("gameId: 7");
    // The overload with two parts joins them into one line before it is sent.
    AppPlatform::getInstance()->reportLog("level: ", "12");
    EXPECT_EQ(capture.lines, (std::vector<std::string>{"gameId: 7", "level: 12"}));
}

}  // namespace
