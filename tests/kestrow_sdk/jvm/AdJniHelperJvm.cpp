// The ad callbacks from the Java side against the real Java class in a VM: Java calls each native
// and the answer reaches the adapter or bidder of its ad key, or is ignored without one.
#include <string>

#include "JavaVmEnvironment.h"
#include "engine/base/Log.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdConditionGameResume.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdJniHelper.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "platform/JniHelper.h"

// Links the natives into this binary: nothing here calls them but the VM.
void (*adNativesLinked)() = &ad::AdJniHelper::onPauseGameByAd;

namespace {

using platform::JniHelper;

constexpr const char* kHelper = ad::AdJniHelper::kClassPath;
constexpr const char* kOnKey = "(Ljava/lang/String;)V";

class AdJniHelperJvm : public jvmtest::JvmTest {
protected:
    void SetUp() override {
        jvmtest::JvmTest::SetUp();
        JniHelper::setBackend(nullptr);
        KestrowTool::SetLogMode(true);
    }
    void TearDown() override {
        KestrowTool::SetLogMode(false);
        ad::AdBidderFactory::destroyInstance();
        ad::AdAdapterFactory::destroyInstance();
        ad::AdConditionGameResume::destroyInstance();
        jvmtest::JvmTest::TearDown();
    }
    static ad::AdAdapter* adapter(const std::string& adKey) {
        return ad::AdAdapterFactory::getInstance()->getOrCreateAdapter(ad::AdType_Interstitial_Admob, adKey, adKey);
    }
};

TEST_F(AdJniHelperJvm, EachNativeReachesTheAdapterOfItsAdKey) {
    ad::AdAdapter* unit = adapter("unit-\xC3\xA9");
    struct Row {
        const char* native;
        int32_t state;
    };
    for (const Row& row : {Row{"nativeOnAdStartLoading", 2}, Row{"nativeOnAdLoaded", 4}, Row{"nativeOnAdShow", 6},
                           Row{"nativeOnAdClosed", 8}, Row{"nativeOnChangeLoadedState2Failed", 5},
                           Row{"nativeOnVideoAdRewardGot", 8}}) {
        JniHelper::callStaticVoidMethod(kHelper, row.native, kOnKey, std::string("unit-\xC3\xA9"));
        EXPECT_EQ(unit->getState(), row.state) << row.native;
    }
    engine::CapturingLog log;
    JniHelper::callStaticVoidMethod(kHelper, "onSdkAdContinue", kOnKey, std::string("unit-\xC3\xA9"));
    EXPECT_TRUE(log.contains("广告继续传递：unit-\xC3\xA9"));
    JniHelper::callStaticVoidMethod(kHelper, "nativeOnAdLoadError", "(Ljava/lang/String;ZLjava/lang/String;)V",
                                    std::string("unit-\xC3\xA9"), false, std::string("no fill \xF0\x9F\x98\x80"));
    EXPECT_EQ(unit->getState(), 5);
    EXPECT_TRUE(log.contains("广告加载失败：unit-\xC3\xA9, no fill \xF0\x9F\x98\x80"));
    JniHelper::callStaticVoidMethod(kHelper, "nativeOnAdLoaded", kOnKey, std::string("nobody"));  // ignored
}

TEST_F(AdJniHelperJvm, ThePriceCallbacksReachOnlyABidder) {
    ad::AdBidder* bidder = ad::AdBidderFactory::getInstance()->getOrCreateAdapter(1, "facebook", "bid");
    adapter("plain");
    JniHelper::callStaticVoidMethod(kHelper, "nativeCallbackOnPriceReady", "(Ljava/lang/String;F)V", std::string("plain"),
                                    2.0f);  // an adapter without a bidder: ignored
    JniHelper::callStaticVoidMethod(kHelper, "nativeCallbackOnPriceReady", "(Ljava/lang/String;F)V", std::string("bid"),
                                    1.25f);
    EXPECT_FLOAT_EQ(bidder->getBidPrice(), 1.25f);
    EXPECT_EQ(bidder->getState(), ad::AdBidder::State_PriceReady);
    JniHelper::callStaticVoidMethod(kHelper, "nativeCallbackOnFacebookGotEncryptCPM",
                                    "(Ljava/lang/String;Ljava/lang/String;)V", std::string("bid"), std::string("enc"));
    EXPECT_EQ(bidder->getEncryptedCpm(), "enc");
}

TEST_F(AdJniHelperJvm, ThePauseNativeNeedsNoKeyAndReachesTheResumeCondition) {
    ad::AdConditionGameResume::shared()->onResume();
    ASSERT_TRUE(ad::AdConditionGameResume::shared()->isResumeCanShow());
    JniHelper::callStaticVoidMethod(kHelper, "nativeOnPauseGameByAd", "()V");
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->isResumeCanShow());
}

}  // namespace
