// The native-utilities bridge against the real Java class in a VM: every method of the table
// reaches the class at the configured path with its arguments (an empty text as an empty Java
// string, not null) and gives the Java answer.
#include <string>

#include "App-Class/AppPlatform.h"
#include "App-Class/AppPlatformRows.h"
#include "JavaVmEnvironment.h"
#include "platform/JniHelper.h"

namespace {

using appplatformrows::Row;
using platform::JavaValue;
using platform::JniHelper;

std::string takeJavaRecord() {
    return JniHelper::callStaticStringMethod(AppPlatform::getUtilsClassPath(), "takeCalls", "()Ljava/lang/String;");
}

std::string expectedRecord(const Row& row) {
    std::string text = std::string(row.method) + "(";
    for (size_t i = 0; i < row.arguments.size(); ++i) {
        const JavaValue& argument = row.arguments[i];
        const std::string shown = argument.kind() == JavaValue::Kind::Text ? argument.asText() : argument.toString();
        text += (i > 0 ? "," : "") + ("[" + shown + "]");
    }
    return text + ")\n";
}

class AppPlatformJvm : public jvmtest::JvmTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        jvmtest::JvmTest::SetUp();
        JniHelper::setBackend(nullptr);
        takeJavaRecord();
    }
};

TEST_P(AppPlatformJvm, ReachesTheJavaClassWithItsArgumentsAndGivesItsAnswer) {
    const Row& row = GetParam();
    const JavaValue result = row.call(*AppPlatform::getInstance());
    EXPECT_EQ(result, appplatformrows::answerFor(row.result));
    EXPECT_EQ(takeJavaRecord(), expectedRecord(row));
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, AppPlatformJvm, ::testing::ValuesIn(appplatformrows::rows()),
                         [](const auto& info) { return std::string(info.param.operation); });

}  // namespace
