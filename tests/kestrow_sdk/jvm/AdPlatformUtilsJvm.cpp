// The Java ad bridge against the real Java ad class in a VM: every row reaches its method with
// its arguments and gives the Java answer, both forms of initPlatformAdpters included.
#include <string>

#include "JavaVmEnvironment.h"
#include "KestRowClass/KestrowAd/AdBridgeRows.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPlatformUtils.h"
#include "platform/JniHelper.h"

namespace {

using adbridgerows::BridgeRow;
using adbridgerows::Kind;
using platform::JavaValue;
using platform::JniHelper;

// Reads the calls one Java class has recorded since the last read. The path is a parameter because
// the bridge spans two classes, each with a record of its own.
std::string takeJavaRecord(const char* classPath) {
    return JniHelper::callStaticStringMethod(classPath, "takeCalls", "()Ljava/lang/String;");
}

// Spells a call as the Java side records it: name, arguments joined by commas without spaces, then
// a line break. A method m with texts x and y gives "m(x,y)\n".
std::string expectedRecord(const BridgeRow& row) {
    std::string text = std::string(row.method) + "(";
    for (size_t i = 0; i < row.arguments.size(); ++i) text += (i > 0 ? "," : "") + row.arguments[i].toString();
    return text + ")\n";
}

class AdPlatformUtilsJvm : public jvmtest::JvmTest, public ::testing::WithParamInterface<BridgeRow> {
protected:
    void SetUp() override {
        jvmtest::JvmTest::SetUp();
        // With no backend set, the helper calls into the VM.
        JniHelper::setBackend(nullptr);
        // These two answers, true and kKey, are what the test body expects back from rows of kind
        // Bool and Text.
        JniHelper::callStaticVoidMethod(ad::AdPlatformUtils::kClassPath, "configure", "(ZLjava/lang/String;)V", true,
                                        adbridgerows::kKey);
        // Both records are emptied, so that a row later finds nothing but its own call.
        takeJavaRecord(ad::AdPlatformUtils::kClassPath);
        takeJavaRecord(ad::AdPlatformUtils::kNativeViewClassPath);
    }
};

TEST_P(AdPlatformUtilsJvm, ReachesTheJavaClassWithItsArgumentsAndGivesItsAnswer) {
    const BridgeRow& row = GetParam();
    const JavaValue result = row.call();
    if (row.result == Kind::Bool) { EXPECT_EQ(result, JavaValue(true)); }
    if (row.result == Kind::Text) { EXPECT_EQ(result, JavaValue(adbridgerows::kKey)); }
    // The whole record is compared, so a second or a stray call to this class fails the row too.
    EXPECT_EQ(takeJavaRecord(row.classPath), expectedRecord(row));
}

INSTANTIATE_TEST_SUITE_P(EveryRow, AdPlatformUtilsJvm, ::testing::ValuesIn(adbridgerows::bridgeRows()),
                         [](const auto& info) { return std::string(info.param.operation); });

}  // namespace
