#include "kestrow_sdk/KestRowClass/KestrowSdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/assets/UserDefault.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"
#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/IAP/IAPUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

namespace {

KestrowSdk* sdk() { return KestrowSdk::getInstance(); }

class KestrowSdkTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        testsupport::ServiceTest::SetUp();
        ad::AdUtils::destroyInstance();
        ad::AdTimeCountUtils::getInstance()->reset();
        UnityEventManager::destroyInstance();
        KestrowLevelStatistics::getInstance()->reset();
        KestrowLevelStatistics::getInstance()->setRecorder(&levelReports);
        sdk()->reset();
        sdk()->setStepRecorder([this](const char* step) { steps.emplace_back(step); });
    }
    void TearDown() override {
        sdk()->reset();
        ad::AdUtils::destroyInstance();
        UnityEventManager::destroyInstance();
        KestrowLevelStatistics::getInstance()->setRecorder(nullptr);
        KestrowLevelStatistics::getInstance()->reset();
        testsupport::ServiceTest::TearDown();
    }
    bool took(const std::string& step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }

    std::vector<std::string> steps;
    // The reports that reached the level-event hub.
    struct LevelReports : KestrowLevelStatistics::Recorder {
        std::vector<KestrowLevelStatistics::LevelEvent> events;
        void onReport(const KestrowLevelStatistics::LevelEvent& event) override { events.push_back(event); }
    } levelReports;
};

TEST_F(KestrowSdkTest, InitStartsTheComponentsInTheirOrder) {
    sdk()->init(nullptr, 24, 24);
    const std::vector<std::string> expected = {
        "keep delegate", "AdTimeCountUtils::setInGameTimeStart", "KestrowAppConfig::getInstance",
        "KestrowServerConfig::init", "KestrowPlatform::setGameLaunchFinished", "KestrowLanguage::init",
        "first-launch stamps", "KestrowUserData::setCurLoginGameTimeSec", "ad worth", "KestrowRetained::init",
        "GTUser::setup", "AdSourceUtils::requestAllSource", "KestrowRetained::setGroup1_10", "AdUtils::init",
        "AdWorthUtils::readEcpmFromServer", "first-launch level start", "KestrowPlatform::setReturnLevelType",
        "GameTotalTime", "behaviour reports", "ZelGoogleAnalytics::getInstance", "requestConfigDataFromServer",
        "KestrowRetained::applicationOnResume", "session event", "UnityEventManager::scanUnityEventRevenue",
        "AdWorthEventUtils::sendTotalWorthForEventByGame"};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(sdk()->getGroup(), 24);
    EXPECT_GT(KestrowFile::getInstance()->getFirstLaunchSec(), 0);
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(
        UnityEventManager::kTickKey, UnityEventManager::GetUnityEventManager()));
}

TEST_F(KestrowSdkTest, OnlyTheFirstLaunchReportsALevelStartForLevelZero) {
    sdk()->init(nullptr, 24, 24);
    const auto& events = levelReports.events;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, "start");
    EXPECT_EQ(events[0].levelType, 24);
    EXPECT_EQ(events[0].levelId, 0);

    restart();
    levelReports.events.clear();
    sdk()->init(nullptr, 24, 24);
    EXPECT_TRUE(levelReports.events.empty());
}

TEST_F(KestrowSdkTest, APauseCountsAtMostTenHoursOfPlay) {
    sdk()->init(nullptr, 0, 0);
    sdk()->applicationDidEnterBackground();
    sdk()->applicationWillEnterForeground();
    const int storedBefore = KestrowFile::getInstance()->getGameTotalTimeSec();
    const int runBefore = KestrowUserData::getInstance()->getCurPlayGameTimeSec();
    advanceSeconds(11 * 3600);
    sdk()->applicationDidEnterBackground();
    EXPECT_EQ(KestrowFile::getInstance()->getGameTotalTimeSec() - storedBefore, 36000);
    EXPECT_EQ(KestrowUserData::getInstance()->getCurPlayGameTimeSec() - runBefore, 36000);

    sdk()->applicationWillEnterForeground();
    advanceSeconds(90);
    sdk()->applicationDidEnterBackground();
    EXPECT_EQ(KestrowFile::getInstance()->getGameTotalTimeSec() - storedBefore, 36090);
}

TEST_F(KestrowSdkTest, AnAdOnScreenKeepsTheAnalyticsSessionOpen) {
    sdk()->init(nullptr, 0, 0);
    struct Case {
        const char* name;
        bool interstitial;
        bool video;
        bool analytics;
    };
    for (const Case& c : {Case{"no ad", false, false, true}, Case{"interstitial", true, false, false},
                          Case{"video", false, true, false}}) {
        SCOPED_TRACE(c.name);
        ad::AdUtils::shared()->setAdShowing(c.interstitial);
        ad::AdUtils::shared()->setAdShowingVideo(c.video);
        steps.clear();
        sdk()->applicationDidEnterBackground();
        EXPECT_EQ(took("ZelGoogleAnalytics::onAppPause"), c.analytics);
        EXPECT_TRUE(sdk()->isInBackground());
        steps.clear();
        sdk()->applicationWillEnterForeground();
        EXPECT_EQ(took("ZelGoogleAnalytics::onAppResume"), c.analytics);
        EXPECT_FALSE(sdk()->isInBackground());
    }
}

TEST_F(KestrowSdkTest, AResumeWithoutAPauseResumesEverythingButTheAnalytics) {
    sdk()->init(nullptr, 0, 0);
    iap::IAPUtils::getInstance()->setPaying(true);
    steps.clear();
    sdk()->applicationWillEnterForeground();
    EXPECT_FALSE(took("ZelGoogleAnalytics::onAppResume"));
    EXPECT_TRUE(took("resume components"));
    EXPECT_TRUE(took("KestrowRetained::applicationOnResume"));
    EXPECT_FALSE(iap::IAPUtils::getInstance()->isPaying());
    EXPECT_TRUE(took("UnityEventManager::scanUnityEventLogSend"));
}

TEST_F(KestrowSdkTest, TheSessionEventNeedsAnAdvertisingId) {
    UnityEventManager::GetUnityEventManager()->SaveActData("campaign", "gamer", "game");
    sdk()->init(nullptr, 0, 0);
    EXPECT_EQ(UnityEventManager::GetUnityEventManager()->sendingCount(), 0u);

    engine::UserDefault::getInstance().setStringForKey(IDFATool::kIdfaRealKey, "ad-id-1");
    sdk()->init(nullptr, 0, 0);
    EXPECT_EQ(UnityEventManager::GetUnityEventManager()->sendingCount(), 1u) << "one session event under way";
}

TEST_F(KestrowSdkTest, TheDeviceIdIsAskedForOnlyWhileNoneIsStored) {
    auto requests = [this] {
        size_t count = 0;
        for (const auto& call : java.calls()) count += call.method.name == "requestDeviceId";
        return count;
    };
    sdk()->requestDeviceId();
    EXPECT_EQ(requests(), 1u);
    KestrowFile::getInstance()->setDeviceId("device-1");
    sdk()->requestDeviceId();
    EXPECT_EQ(requests(), 1u);
}

TEST_F(KestrowSdkTest, TheLogSwitchReachesThePurchasesAndTheJavaSide) {
    sdk()->setLogMode(true);
    EXPECT_TRUE(sdk()->isLogMode());
    EXPECT_TRUE(iap::IAPUtils::getInstance()->isLogMode());
    sdk()->setLogMode(false);
    EXPECT_FALSE(iap::IAPUtils::getInstance()->isLogMode());
    size_t javaCalls = 0;
    for (const auto& call : java.calls()) javaCalls += call.method.name == "setLogMode";
    EXPECT_EQ(javaCalls, 2u);
}

TEST_F(KestrowSdkTest, ALevelEndCountsTheLevelAndThePlayTime) {
    sdk()->init(nullptr, 0, 0);
    sdk()->levelStart(7);
    EXPECT_EQ(KestrowFile::getInstance()->getPlayNumForLevel(7), 1);
    const int levelBefore = KestrowFile::getInstance()->getLevelTotalTimeSec();
    advanceSeconds(120);
    sdk()->levelEnd(7, 1);
    EXPECT_EQ(KestrowFile::getInstance()->getLevelTotalTimeSec() - levelBefore, 120);
}

}  // namespace
