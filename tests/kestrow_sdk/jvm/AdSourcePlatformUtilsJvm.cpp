// The attribution bridge against the real Java class in a VM: the five requests reach their
// static methods, and the VM binds and calls each native, an empty answer included.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "JavaVmEnvironment.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceData.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceNetStates.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourcePlatformUtils.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowAppConfig.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "platform/JniHelper.h"

namespace {

using adsource::AdSourcePlatformUtils;
using platform::JniHelper;

// Reading also empties the record, so each call returns what came in since the one before.
std::string takeJavaRecord() {
    return JniHelper::callStaticStringMethod(AdSourcePlatformUtils::kClassPath, "takeCalls", "()Ljava/lang/String;");
}

// Runs each test with a writable folder of its own and with the singletons behind the attribution
// code built anew.
class AdSourcePlatformUtilsJvm : public jvmtest::JvmTest {
protected:
    void SetUp() override {
        jvmtest::JvmTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's files.
        folder_ = std::filesystem::temp_directory_path() / ("attribution-jvm-" + std::to_string(getpid()));
        engine::FileUtils::getInstance().setWritablePath(folder_.string());
        engine::UserDefault::getInstance().reset();
        JniHelper::setBackend(nullptr);
        // The platform class gets neutral answers (false, 0, empty text, 0), so nothing a former
        // test configured there can leak into this one.
        JniHelper::callStaticVoidMethod(KestrowPlatform::kClassPath, "configure", "(ZILjava/lang/String;J)V", false,
                                        int32_t{0}, "", int64_t{0});
        // The singletons go only after the folder, the defaults and the Java answers are in place:
        // whichever is built next starts from this state.
        forget();
        takeJavaRecord();
    }
    void TearDown() override {
        // Teardown runs from the users to what they use: singletons first, then the pooled
        // objects, then the defaults and file paths, and the folder last.
        forget();
        KestrowTool::SetLogMode(false);
        engine::AutoreleasePool::current().clear();
        engine::UserDefault::getInstance().reset();
        engine::FileUtils::getInstance().reset();
        std::filesystem::remove_all(folder_);
        jvmtest::JvmTest::TearDown();
    }
    // Both SetUp and TearDown call this, so a test neither inherits these objects nor leaves them
    // behind.
    static void forget() {
        adsource::AdSourceUtils::destroyInstance();
        adsource::AdSourceNetStates::destroyInstance();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
        KestrowFile::destroyInstance();
        KestrowAppConfig::destroyInstance();
    }

    std::filesystem::path folder_;
};

TEST_F(AdSourcePlatformUtilsJvm, TheRequestsReachTheirStaticMethods) {
    AdSourcePlatformUtils::callFacebookApi();
    AdSourcePlatformUtils::callGoogleReferrerApi();
    AdSourcePlatformUtils::requestGoogleReferrerBroadcast();
    AdSourcePlatformUtils::sendUserRetain();
    AdSourcePlatformUtils::requestServerDate();
    // One text checks names, order and number of calls. The Java name behind callFacebookApi
    // carries the suffix _engine, unlike the C++ one.
    EXPECT_EQ(takeJavaRecord(),
              "callFacebookApi_engine()\ncallGoogleReferrerApi()\nrequestGoogleReferrerBroadcast()\n"
              "sendUserRetain()\nrequestServerDate()\n");
}

TEST_F(AdSourcePlatformUtilsJvm, EveryNativeReachesTheManagerEvenWithEmptyAnswers) {
    // Log mode is on for the two log checks at the end; TearDown turns it off again.
    KestrowTool::SetLogMode(true);
    engine::CapturingLog log;
    // One Java call hands over three texts, and the Java side passes them on through its natives.
    // The third becomes the broadcast source; its é is the two UTF-8 bytes C3 A9.
    JniHelper::callStaticVoidMethod(AdSourcePlatformUtils::kClassPath, "deliver",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "", "",
                                    "utm_source=caf\xC3\xA9");
    adsource::AdSourceData* data = adsource::AdSourceData::getInstance();
    // An empty answer must still mark its request as finished.
    EXPECT_TRUE(data->isSourceRequestFinished(adsource::AdSourceFromType_FacebookApi));
    EXPECT_TRUE(data->isSourceRequestFinished(adsource::AdSourceFromType_GoogleReferrerApi));
    EXPECT_EQ(data->getSource(adsource::AdSourceFromType_GoogleReferrerApi)->fromType,
              adsource::AdSourceFromType_GoogleReferrerApi)
        << "an empty referrer is still a source";
    // The channel is what follows "utm_source=", with the two bytes of é unchanged after the trip
    // through Java.
    EXPECT_EQ(data->getSource(adsource::AdSourceFromType_GoogleBroadcast)->channel, "caf\xC3\xA9");
    EXPECT_TRUE(log.contains("asks for the own attribution"));
    EXPECT_TRUE(log.contains("asks for the upload"));
}

}  // namespace
