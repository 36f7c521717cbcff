/*
 * Drives the in-process Java application through the same helper calls the game makes. The
 * application installs its handlers on a fake backend: preferences, device facts and requests to
 * the system. Preferences are held in memory and saved to a file in the writable folder, and
 * restart() makes the application read that file again. The tests therefore write, restart and
 * read back to tell what was saved from what was merely remembered.
 */
#include "platform/FakeJavaApplication.h"

#include <gtest/gtest.h>

#include "ScopedSettings.h"
#include "TempAssets.h"
#include "platform/FakeJavaBackend.h"
#include "platform/JniHelper.h"

namespace {

using platform::FakeJavaApplication;
using platform::JniHelper;

constexpr const char* kClass = "a/a/a/platform";

// Reads an int preference; Java returns the fallback for a key that was never written, which lets
// a test tell missing from stored.
int getInt(const char* key, int fallback) {
    return JniHelper::callStaticIntMethod(kClass, "getIntForKey", "(Ljava/lang/String;I)I", key, fallback);
}

class FakeJavaApplicationTest : public TempAssets {
protected:
    // The order matters: the application is shared by all tests, so it forgets what it had loaded
    // before its handlers are put on this test's own backend.
    void SetUp() override {
        TempAssets::SetUp();
        JniHelper::setBackend(&java);
        FakeJavaApplication::shared().restart();
        platform::DeviceFacts facts;
        facts.packageName = "com.example";
        facts.appVersion = 7;
        // One installed app, so that isInstalledApp can be asked for a hit and a miss.
        facts.installedApps = {"com.other"};
        FakeJavaApplication::shared().install(java, facts);
    }
    // The helper holds a pointer to the backend, which is a member of this fixture, so it has to
    // let go before the fixture is destroyed.
    void TearDown() override {
        JniHelper::setBackend(nullptr);
        FakeJavaApplication::shared().restart();
        TempAssets::TearDown();
    }

    platform::FakeJavaBackend java;
};

TEST_F(FakeJavaApplicationTest, PreferencesAnswerTheirDefaultUntilWrittenAndSurviveARestart) {
    EXPECT_EQ(getInt("level", -1), -1);
    // The text getter takes no fallback, so a missing key reads as an empty text.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kClass, "getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;", "id"), "");
    JniHelper::callStaticVoidMethod(kClass, "setIntForKey", "(Ljava/lang/String;I)V", "level", 5);
    // Written under the same key as the int above. After the restart the int is still 5 and the
    // long is 900, so neither overwrites the other.
    JniHelper::callStaticVoidMethod(kClass, "setLongForKey", "(Ljava/lang/String;I)V", "level", 900);
    JniHelper::callStaticVoidMethod(kClass, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", "id", "1é😀");
    JniHelper::callStaticVoidMethod(kClass, "setBoolForKey", "(Ljava/lang/String;Z)V", "sent", true);

    // From here on the values can come only from the file.
    FakeJavaApplication::shared().restart();
    EXPECT_EQ(getInt("level", -1), 5);
    EXPECT_EQ(JniHelper::callStaticIntMethod(kClass, "getLongForKey", "(Ljava/lang/String;I)I", "level", 0), 900)
        << "longs are a store of their own";
    EXPECT_EQ(JniHelper::callStaticStringMethod(kClass, "getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;", "id"),
              "1é😀");
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kClass, "getBoolForKey", "(Ljava/lang/String;)Z", "sent"));

    FakeJavaApplication::shared().erasePreferences();
    // The restart shows that the erased values are gone from the file and not just from memory.
    FakeJavaApplication::shared().restart();
    EXPECT_EQ(getInt("level", -1), -1);
}

TEST_F(FakeJavaApplicationTest, APreferenceFileThatDoesNotParseStartsEmpty) {
    // This is the file the application reads at a restart, cut off so that it is not valid JSON.
    writeFile("writable/JavaPreferences.json", "{broken");
    FakeJavaApplication::shared().restart();
    EXPECT_EQ(getInt("level", 3), 3);
    // The store must stay usable after the bad file: this write replaces it, and the value is
    // there after the next restart.
    JniHelper::callStaticVoidMethod(kClass, "setIntForKey", "(Ljava/lang/String;I)V", "level", 4);
    FakeJavaApplication::shared().restart();
    EXPECT_EQ(getInt("level", 3), 4);
}

// Counts how often the preference file is really written, through a hook the file code calls just
// before it renames the finished file into place. Saving on each commit would be costly, so an
// unchanged value is skipped, but only while the file is known to hold it.
TEST_F(FakeJavaApplicationTest, ACommitThatChangesNoValueWritesNothingUnlessTheLastWriteFailed) {
    int writes = 0;
    bool crash = false;
    engine::FileUtils::getInstance().setBeforeRenameHook([&](const std::string&, const std::string&) {
        // Counts attempts, the failed one included. Returning false makes the write fail as a
        // crash before the rename would.
        ++writes;
        return !crash;
    });
    const auto setInt = [](const char* key, int value) {
        JniHelper::callStaticVoidMethod(kClass, "setIntForKey", "(Ljava/lang/String;I)V", key, value);
    };
    const auto setString = [](const char* key, const char* value) {
        JniHelper::callStaticVoidMethod(kClass, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
    };
    const auto setBool = [](const char* key, bool value) {
        JniHelper::callStaticVoidMethod(kClass, "setBoolForKey", "(Ljava/lang/String;Z)V", key, value);
    };
    setInt("level", 0);  // a new key, even at the default
    setString("id", "a");
    setBool("sent", false);
    // These three repeat what is stored and add no write. The long that follows does, since it is
    // a new key in a separate store: 3 + 0 + 1 = 4.
    setInt("level", 0);
    setString("id", "a");
    setBool("sent", false);
    JniHelper::callStaticVoidMethod(kClass, "setLongForKey", "(Ljava/lang/String;I)V", "level", 0);
    EXPECT_EQ(writes, 4) << "three new keys and a long of the same name";
    setInt("level", 2);
    EXPECT_EQ(writes, 5);

    crash = true;
    // The sixth attempt fails: memory now holds 3 while the file still holds 2.
    setInt("level", 3);
    crash = false;
    // The value equals the one in memory, but the last write failed, so this is the seventh
    // attempt and it succeeds. The repeat after it finds everything saved, and the count stays at
    // 7.
    setInt("level", 3);
    setInt("level", 3);
    EXPECT_EQ(writes, 7) << "the unchanged commit after the failed write writes again, the next one not";
    // Reading 3 after the restart proves that the repeated write reached the file.
    FakeJavaApplication::shared().restart();
    EXPECT_EQ(getInt("level", -1), 3);
    setInt("level", 3);
    EXPECT_EQ(writes, 7) << "what the file holds after a restart is saved";
}

TEST_F(FakeJavaApplicationTest, AnswersTheDeviceFactsAndRecordsRequests) {
    EXPECT_EQ(JniHelper::callStaticIntMethod(kClass, "getAppVersion", "()I"), 7);
    EXPECT_EQ(JniHelper::callStaticStringMethod(kClass, "getPackageName", "()Ljava/lang/String;"), "com.example");
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kClass, "isInstalledApp", "(Ljava/lang/String;)Z", "com.other"));
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kClass, "isInstalledApp", "(Ljava/lang/String;)Z", "com.none"));

    // Requests to the system have no answer to check, so the test looks at what the backend
    // recorded.
    JniHelper::callStaticVoidMethod(kClass, "forceUpdateGame", "(Ljava/lang/String;)V", "com.example");
    JniHelper::callStaticVoidMethod(kClass, "SendGoogleAnalyticsEventLog", "(ILjava/lang/String;)V", 12, "{}");
    ASSERT_EQ(java.callsTo("forceUpdateGame").size(), 1u);
    EXPECT_EQ(java.callsTo("SendGoogleAnalyticsEventLog")[0].arguments[0].asInt(), 12);

    // Clearing empties the records alone: the version is still answered, and the call does not
    // count as missed.
    java.clearCalls();
    EXPECT_EQ(JniHelper::callStaticIntMethod(kClass, "getAppVersion", "()I"), 7) << "clearing calls keeps handlers";
    EXPECT_TRUE(java.missedCalls().empty());
}

TEST(DeviceFactsTest, ComeFromTheDeviceSectionOfTheSettings) {
    testsupport::ScopedSettings settings;
    // Settings are texts; reading the facts turns "125" into a number and "true" into a flag.
    settings.set("device", "packageName", "com.test").set("device", "appVersion", "125");
    settings.set("device", "networkAvailable", "true").set("device", "countryCode", "DE");
    const platform::DeviceFacts facts = platform::DeviceFacts::fromDeploymentSettings();
    EXPECT_EQ(facts.packageName, "com.test");
    EXPECT_EQ(facts.appVersion, 125);
    EXPECT_TRUE(facts.networkAvailable);
    EXPECT_EQ(facts.countryCode, "DE");
    // A fact that was not set comes out as an empty text.
    EXPECT_EQ(facts.deviceName, "");
}

}  // namespace
