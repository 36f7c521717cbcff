#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {

using platform::FakeJavaApplication;

KestrowFile* file() { return KestrowFile::getInstance(); }

class KestrowFileTest : public testsupport::ServiceTest {
protected:
    // How often the Java side was asked for the key.
    size_t readsOf(const std::string& key) const {
        size_t reads = 0;
        for (const auto& call : java.calls()) {
            if (call.method.name.rfind("get", 0) == 0 && !call.arguments.empty() && call.arguments[0].asText() == key) {
                ++reads;
            }
        }
        return reads;
    }
};

TEST_F(KestrowFileTest, TheFirstRunIsTheFirstLaunchOnEveryCallAndTheNextIsNot) {
    EXPECT_TRUE(file()->isFirstLaunchGame());
    EXPECT_EQ(FakeJavaApplication::shared().storedInt("isNewUser_1"), 1);
    EXPECT_TRUE(file()->isFirstLaunchGame());
    EXPECT_TRUE(file()->isFirstLaunchGame());
    restart();
    EXPECT_FALSE(file()->isFirstLaunchGame());
    EXPECT_FALSE(file()->isFirstLaunchGame());
}

TEST_F(KestrowFileTest, AnUnsetStateOfMinusOneIsAskedForOnEveryCall) {
    EXPECT_EQ(file()->getPrivacyPromptState(), -1);
    EXPECT_EQ(file()->getPrivacyPromptState(), -1);
    EXPECT_EQ(readsOf("PrivacyPromptState"), 2u);
    file()->setPrivacyPromptState(1);
    java.clearCalls();
    EXPECT_EQ(file()->getPrivacyPromptState(), 1);
    EXPECT_EQ(readsOf("PrivacyPromptState"), 0u) << "a value other than -1 is cached";

    EXPECT_EQ(file()->getIs2DayLoginUser(), -2);
    EXPECT_EQ(file()->getLevelStatisticsUserState(), -1);
    EXPECT_EQ(file()->getIsEUCountryState(), -1);
    EXPECT_EQ(file()->getGTStatisticsUserState(), -1);
}

TEST_F(KestrowFileTest, CountersAndStampsSurviveARestart) {
    file()->aLSN();
    file()->aLSN();
    file()->addGameTotalTimeSec(30);
    file()->addGameTotalTimeSec(12);
    file()->addPlayNumForLevel(4);
    file()->addLevelFailNum(4);
    file()->saveCurTimeToFirstLaunchSec();
    file()->setLevelAdClick(4, 3);
    file()->setFirstLevelState(24, 4, 1);
    restart();
    EXPECT_EQ(file()->gLSN(), 2);
    EXPECT_EQ(file()->getGameTotalTimeSec(), 42);
    EXPECT_EQ(file()->getPlayNumForLevel(4), 1);
    EXPECT_EQ(file()->getLevelFailNum(4), 1);
    EXPECT_EQ(file()->getFirstLaunchSec(), static_cast<int>(kStartMilliseconds / 1000));
    EXPECT_EQ(file()->getLevelAdClick(4), 3);
    EXPECT_FALSE(file()->getFirstLevelState(24, 4, 1));
    EXPECT_TRUE(file()->getFirstLevelState(24, 4, 2));
}

TEST_F(KestrowFileTest, TheHighestLevelOnlyRises) {
    file()->setMaxLevel(7);
    file()->setMaxLevel(5);
    EXPECT_EQ(file()->getMaxLevel(), 7);
    restart();
    EXPECT_EQ(FakeJavaApplication::shared().storedInt("CurMaxLevel"), 7);
    EXPECT_EQ(file()->getMaxLevel(), 7);
}

TEST_F(KestrowFileTest, TheRandomUserIdIsMadeOncePerInstall) {
    const std::string id = file()->getRandomUUID();
    EXPECT_EQ(id.size(), 50u);
    EXPECT_EQ(file()->getRandomUUID(), id);
    EXPECT_EQ(java.callsTo("setStringForKey").size(), 1u);
    restart();
    EXPECT_EQ(file()->getRandomUUID(), id);
}

TEST_F(KestrowFileTest, AnEmptyDeviceIdIsAskedForAgain) {
    EXPECT_EQ(file()->getDeviceId(), "");
    EXPECT_EQ(file()->getDeviceId(), "");
    EXPECT_EQ(readsOf("UserDeviceId"), 2u);
    file()->setDeviceId("device-1");
    EXPECT_EQ(file()->getDeviceId(), "device-1");
    EXPECT_EQ(readsOf("UserDeviceId"), 2u);
}

TEST_F(KestrowFileTest, PromotedPackagesAreAScrambledArrayWithoutDuplicates) {
    file()->addAdPackage("com.a");
    file()->addAdPackage("com.b");
    const std::string stored = FakeJavaApplication::shared().storedString("KestrowAdPackageSet");
    EXPECT_EQ(KestrowTool::getInstance()->decrypt(stored), R"(["com.a", "com.b"])");
    file()->addAdPackage("com.a");
    EXPECT_EQ(FakeJavaApplication::shared().storedString("KestrowAdPackageSet"), stored) << "left untouched";

    file()->setAdPackageSet(R"({"not": "an array"})");
    file()->addAdPackage("com.c");
    EXPECT_EQ(file()->getAdPackageSet(), R"(["com.c"])");
}

TEST_F(KestrowFileTest, AdListsAreStoredScrambledPerPlacement) {
    file()->setAdDataArrayString("271", R"([{"id": 1}])");
    EXPECT_NE(FakeJavaApplication::shared().storedString("271KestrowAdDataArrayString"), R"([{"id": 1}])");
    EXPECT_EQ(file()->getAdDataArrayString("271"), R"([{"id": 1}])");
    EXPECT_EQ(file()->getAdDataArrayString("272"), "");
}

TEST_F(KestrowFileTest, TheRemoteConfigurationIsKeptPerApplicationVersion) {
    file()->setServerConfig("{\"ad\": {}}");
    EXPECT_EQ(FakeJavaApplication::shared().storedString("KestrowServerConfig120"), "{\"ad\": {}}");
    java.forget({"a/a/a/platform", "getAppVersion", "()I"});
    EXPECT_EQ(file()->getServerConfig(), "") << "a Java side without a version reads version 0's key";
    file()->setServerConfig("zero");
    EXPECT_EQ(FakeJavaApplication::shared().storedString("KestrowServerConfig0"), "zero");
}

}  // namespace
