// The Java platform bridge against the real Java class in a VM: every row reaches its method
// with its arguments and gives the Java answer; the missing getAppVersion gives 0.
#include <string>

#include "JavaVmEnvironment.h"
#include "KestRowClass/Platform/PlatformBridgeRows.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "platform/JniHelper.h"

namespace {

using platform::JavaValue;
using platform::JniHelper;
using platformrows::BridgeRow;

std::string takeJavaRecord() {
    return JniHelper::callStaticStringMethod(KestrowPlatform::kClassPath, "takeCalls", "()Ljava/lang/String;");
}

// Builds the line Java records for a row, such as "m(x,y)\n" for a method m with texts x and y.
std::string expectedRecord(const BridgeRow& row) {
    std::string text = std::string(row.method) + "(";
    for (size_t i = 0; i < row.arguments.size(); ++i) text += (i > 0 ? "," : "") + row.arguments[i].toString();
    return text + ")\n";
}

// Runs once for each row of the table, with the Java answers set anew each time.
class KestrowPlatformJvm : public jvmtest::JvmTest, public ::testing::WithParamInterface<BridgeRow> {
protected:
    void SetUp() override {
        jvmtest::JvmTest::SetUp();
        JniHelper::setBackend(nullptr);
        const auto big = platformrows::answerFor(platformrows::Kind::Long).asLong();
        // Java is told to give the values the rows are compared with. The 4321 is written out
        // here, so a row returning an int passes only if answerFor gives the same number for its
        // kind.
        JniHelper::callStaticVoidMethod(KestrowPlatform::kClassPath, "configure", "(ZILjava/lang/String;J)V", true,
                                        int32_t{4321}, platformrows::answerFor(platformrows::Kind::Text).asText(),
                                        big);
        // Empties the record so that the row's call stands alone in it.
        takeJavaRecord();
    }
};

TEST_P(KestrowPlatformJvm, ReachesTheJavaClassWithItsArgumentsAndGivesItsAnswer) {
    const BridgeRow& row = GetParam();
    const JavaValue result = row.call(*KestrowPlatform::getInstance());
    // This row leaves early: the helper finds no Java method, gives its default and records
    // nothing, so the general checks below would not fit.
    if (std::string(row.method) == "getAppVersion") {
        EXPECT_EQ(result, JavaValue(int32_t{0})) << "the class has no such method";
        EXPECT_EQ(takeJavaRecord(), "");
        return;
    }
    EXPECT_EQ(result, platformrows::answerFor(row.result));
    EXPECT_EQ(takeJavaRecord(), expectedRecord(row));
}

// The operation serves as the test's name, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryRow, KestrowPlatformJvm, ::testing::ValuesIn(platformrows::bridgeRows()),
                         [](const auto& info) { return std::string(info.param.operation); });

}  // namespace
