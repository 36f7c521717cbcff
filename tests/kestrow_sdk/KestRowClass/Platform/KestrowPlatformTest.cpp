#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"

#include <gtest/gtest.h>

#include "PlatformBridgeRows.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"
#include "platform/FakeJavaBackend.h"
#include "platform/JniHelper.h"

namespace {

using platform::FakeJavaBackend;
using platform::JavaCall;
using platform::JavaMethod;
using platform::JavaValue;
using platformrows::BridgeRow;

class KestrowPlatformTest : public ::testing::TestWithParam<BridgeRow> {
protected:
    void SetUp() override { platform::JniHelper::setBackend(&java); }
    void TearDown() override { platform::JniHelper::setBackend(nullptr); }

    FakeJavaBackend java;
};

TEST_P(KestrowPlatformTest, ReachesItsJavaMethodWithItsArguments) {
    const BridgeRow& row = GetParam();
    const JavaMethod method{KestrowPlatform::kClassPath, row.method, row.signature};
    java.answer(method, platformrows::answerFor(row.result));
    EXPECT_EQ(row.call(*KestrowPlatform::getInstance()), platformrows::answerFor(row.result));
    EXPECT_EQ(java.calls(), (std::vector<JavaCall>{{method, row.arguments}}));
}

TEST_P(KestrowPlatformTest, AMissingMethodGivesTheDefault) {
    const BridgeRow& row = GetParam();
    EXPECT_EQ(row.call(*KestrowPlatform::getInstance()), JavaValue::defaultFor(row.result));
    ASSERT_EQ(java.missedCalls().size(), 1u);
    EXPECT_EQ(java.missedCalls()[0].method.name, row.method);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, KestrowPlatformTest, ::testing::ValuesIn(platformrows::bridgeRows()),
                         [](const auto& info) { return std::string(info.param.operation); });

TEST(KestrowPlatformFixedAnswers, TheOtherPlatformsMembersNeedNoJava) {
    FakeJavaBackend java;
    platform::JniHelper::setBackend(&java);
    java.answer({KestrowPlatform::kClassPath, "getPackageName", "()Ljava/lang/String;"}, "com.example");
    KestrowPlatform& bridge = *KestrowPlatform::getInstance();
    EXPECT_EQ(bridge.getIOSDateForKey("k"), 0);
    EXPECT_EQ(bridge.iosURLEncode("a b&c"), "a b&c");
    EXPECT_EQ(bridge.getIOSOpenUUID(), "");
    EXPECT_EQ(bridge.getIOSBundleId(), "com.example");
    bridge.logPurchaseEvent();
    bridge.logCustomuzeEvent();
    EXPECT_EQ(java.calls().size(), 1u) << "only the package name was asked for";
    platform::JniHelper::setBackend(nullptr);
}

TEST(KestrowPlatformReturnUsers, ForwardToTheRetentionReporter) {
    KestrowRetained::destroyInstance();
    KestrowRetained* retained = KestrowRetained::getInstance();
    KestrowPlatform& bridge = *KestrowPlatform::getInstance();
    bridge.setReturnLevelType(24);
    EXPECT_EQ(retained->getLevelType(), 24);
    bridge.setReturnIntSpareListForIndex(2, 9);
    EXPECT_EQ(retained->getIntSpare(2), 9);
    bridge.setReturnIntSpareListForIndex(7, 9);
    EXPECT_EQ(retained->getIntSpare(7), -1) << "no such spare";
    bridge.resetReturnSendDay();
    EXPECT_EQ(retained->getSendDay(), 0);
    EXPECT_TRUE(retained->isIntervalSendDayFinished()) << "the report is due";
    KestrowRetained::destroyInstance();
}

}  // namespace
