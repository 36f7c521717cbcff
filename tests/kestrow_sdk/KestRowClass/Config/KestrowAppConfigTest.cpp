#include "kestrow_sdk/KestRowClass/Config/KestrowAppConfig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ServiceTest.h"
#include "engine/assets/UserDefault.h"

namespace {

KestrowAppConfig* config() { return KestrowAppConfig::getInstance(); }

class KestrowAppConfigTest : public testsupport::ServiceTest {
protected:
    void writeAppFile(const std::string& text) {
        writeFile("app.txt", text);
        KestrowAppConfig::destroyInstance();
    }
};

TEST_F(KestrowAppConfigTest, WithoutAFileEveryGetterGivesItsDefault) {
    EXPECT_TRUE(config()->isUseAdSdk());
    EXPECT_FALSE(config()->isRequestGoogleS2S());
    EXPECT_EQ(config()->getGoogleS2SDeviceToken(), "");
    EXPECT_EQ(config()->getEventConfig_InGameTimeIntervalForEvent3_Minute(), 20);
    EXPECT_TRUE(config()->isSet0_TotalAdWorth3());
    EXPECT_FALSE(config()->isEventOpen("event_48h5dayslogin_open"));
    EXPECT_FALSE(config()->isTestOpen("revavir_android_events"));
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("banner_admob"), 50.0f);
}

TEST_F(KestrowAppConfigTest, SectionAndKeyNamesIgnoreCase) {
    writeAppFile("[AD]\nISUSEADSDK = no\n[GS2S]\nisrequestgoogles2s=Yes\nGoogleS2SToken=tok\n");
    EXPECT_FALSE(config()->isUseAdSdk());
    EXPECT_TRUE(config()->isRequestGoogleS2S());
    EXPECT_EQ(config()->getGoogleS2SDeviceToken(), "tok");
}

TEST_F(KestrowAppConfigTest, ValuesThatDoNotParseGiveTheDefault) {
    writeAppFile(
        "[banner_refresh_time]\nplain=35.5\nunit=35s\nempty=\nlong=" + std::string(64, '1') +
        "\n[event_config]\nkInGameTimeIntervalForEvent3=0x1E\nevent_48h5dayslogin_open=on\n[is_test_open]\n"
        "revavir_android_events=maybe\ncount=20m\n");
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("plain"), 35.5f);
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("unit"), 50.0f);
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("empty"), 50.0f);
    EXPECT_FLOAT_EQ(config()->getBannerRefreshTime("long"), 50.0f);
    EXPECT_EQ(config()->getEventConfig_InGameTimeIntervalForEvent3_Minute(), 30);
    EXPECT_TRUE(config()->isEventOpen("event_48h5dayslogin_open"));
    EXPECT_FALSE(config()->isTestOpen("revavir_android_events"));
    EXPECT_EQ(config()->getTestInt("count"), 0);

    writeAppFile("[event_config]\nkInGameTimeIntervalForEvent3=20m\n");
    EXPECT_EQ(config()->getEventConfig_InGameTimeIntervalForEvent3_Minute(), 20);
}

TEST_F(KestrowAppConfigTest, TheAttributionStartVersionIsFixedAtItsFirstUse) {
    EXPECT_EQ(config()->getAdSourceStartAppVersion(), 120);
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey("KestrowAppConfig_adSourceFirstSaveVersion_no1", -1), 120);

    // An update to version 125 that ships a start version of its own.
    restart();
    java.answer({"a/a/a/platform", "getAppVersion", "()I"}, 125);
    writeAppFile("adSourceStartAppVersion=125\n");
    EXPECT_EQ(config()->getAdSourceStartAppVersion(), 120);
    EXPECT_EQ(config()->getAdSourceStartUseEventAppVersion(), 120);
}

TEST_F(KestrowAppConfigTest, TheFileNamesTheStartVersionOnAFreshInstall) {
    writeAppFile("adSourceStartAppVersion=118\n[ad]\nisUseAdSdk=1\n");
    EXPECT_EQ(config()->getAdSourceStartAppVersion(), 118);
}

}  // namespace
