/*
 * Checks the analytics events as the Java side receives them: their number, id, order and JSON
 * text. Creating the sender already has effects, since it hands over the user id and may send a
 * registration event, so most tests go through started(), which creates it and then clears the
 * recorded calls. The running event index, the registration mark and the held advertising id live
 * in the settings store, and a restart destroys the sender while keeping them. That lets tests
 * tell what is remembered from what is sent again.
 */
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"

#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "engine/assets/UserDefault.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"

namespace {

using zelAnalytics::ZelGoogleAnalytics;
using Ana = zelAnalytics::ZelGoogleAnalytics;

// Keeps the raw text next to the parsed form, because one test compares the exact line while the
// others look at single fields.
struct SentEvent {
    int id = 0;
    std::string text;
    json11::Json json;
};

class ZelGoogleAnalyticsTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ZelGoogleAnalytics::destroyInstance();
    }
    void TearDown() override {
        ZelGoogleAnalytics::destroyInstance();
        ServiceTest::TearDown();
    }

    // The events that reached the Java side, in order.
    std::vector<SentEvent> sent() const {
        std::vector<SentEvent> events;
        for (const auto& call : java.callsTo("SendGoogleAnalyticsEventLog")) {
            std::string error;
            const std::string text = call.arguments[1].asText();
            events.push_back({call.arguments[0].asInt(), text, json11::Json::parse(text, error)});
        }
        return events;
    }
    SentEvent last() const {
        const auto events = sent();
        // With nothing sent, the default event has id 0 and null JSON, so an expectation fails
        // cleanly instead of reading from an empty vector.
        return events.empty() ? SentEvent{} : events.back();
    }
    // The sender, created on a first launch of this version, with its registration forgotten.
    ZelGoogleAnalytics* started() {
        // The first version has to be stored before the sender is created. The registration that
        // creation sends is cleared from the record but has used index 1, so the first event of a
        // test carries index 2.
        KestrowFile::getInstance()->saveFirstVersionCode();
        ZelGoogleAnalytics* analytics = ZelGoogleAnalytics::getInstance();
        java.clearCalls();
        return analytics;
    }
    // The sender is not created again here; the test does that itself, so whatever creation sends
    // is recorded after the clearing.
    void restartSender() {
        ZelGoogleAnalytics::destroyInstance();
        restart();
        java.clearCalls();
    }
};

TEST_F(ZelGoogleAnalyticsTest, AFreshInstallRegistersOnceWithTheFirstVersion) {
    struct Row {
        int firstVersion;
        int expectedEvent;
    };
    // The running version is 120. A first version equal to it registers as event 1, an older one
    // as event 12.
    for (const Row& row : {Row{120, 1}, Row{110, 12}}) {
        SCOPED_TRACE(row.firstVersion);
        // Without these deletions the second round would find itself registered and send nothing,
        // and its index would not start at 1.
        engine::UserDefault::getInstance().deleteValueForKey("ana20201231_k1reg");
        engine::UserDefault::getInstance().deleteValueForKey("ana20201231_logindex");
        KestrowFile::getInstance()->setPlatformIntForKey("StatisticsFirstVersionCode", row.firstVersion);
        restartSender();
        ZelGoogleAnalytics::getInstance();
        const auto events = sent();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].id, row.expectedEvent);
        EXPECT_EQ(events[0].json["idx"].int_value(), 1);
        EXPECT_EQ(events[0].json["first_ver"].int_value(), row.firstVersion);

        // The settings outlive the restart, so the registration mark is found and the event is not
        // repeated.
        restartSender();
        ZelGoogleAnalytics::getInstance();
        EXPECT_TRUE(sent().empty()) << "a later start registers nothing";
    }
}

TEST_F(ZelGoogleAnalyticsTest, OneEventIsExactlyTheExpectedLine) {
    KestrowFile::getInstance()->setPlatformStringForKey("RandomUUID", std::string(50, 'u'));
    KestrowSdk::getInstance()->init(nullptr, 24, 3);
    // The start-up's own events (the registration, the banner's first show) come first.
    const std::string index = std::to_string(sent().size() + 1);
    started()->onLevelStart(7);
    EXPECT_EQ(last().id, 3);
    // The keys come out in alphabetical order because json11 keeps objects in a sorted map, which
    // makes a comparison of the whole text possible.
    EXPECT_EQ(last().text, "{\"group\": 3, \"id\": 3, \"idx\": " + index +
                               ", \"level_id\": 7, \"local_time\": \"2026-03-01 00:00:00\", \"time\": 1772323200, "
                               "\"user_id\": \"" + std::string(50, 'u') + "\", \"ver\": 120}");

    // The half second is cut off: 1772323200 + 3661 = 1772326861, shown as 01:01:01. Fields given
    // by the caller win over the common ones, so ver becomes 7 and idx becomes "mine".
    advanceSeconds(3661.5);
    ZelGoogleAnalytics::getInstance()->addOtherEventInfoAndSend(zelAnalytics::ANA_EVENT_CUSTOM,
                                                                 {{"ver", 7}, {"idx", "mine"}, {"extra", 1.5}});
    EXPECT_EQ(last().text, "{\"extra\": 1.5, \"group\": 3, \"id\": 31, \"idx\": \"mine\", \"local_time\": "
                           "\"2026-03-01 01:01:01\", \"time\": 1772326861, \"user_id\": \"" + std::string(50, 'u') +
                           "\", \"ver\": 7}");
}

TEST_F(ZelGoogleAnalyticsTest, ABlacklistedDeviceIsSilencedAfterItsRegistration) {
    ZelGoogleAnalytics::addAnalyticsBlacklist("blacklisted-device");
    KestrowFile::getInstance()->setDeviceId("blacklisted-device");
    ZelGoogleAnalytics* analytics = ZelGoogleAnalytics::getInstance();
    ASSERT_EQ(sent().size(), 1u) << "the registration went out before the check";
    analytics->onLevelStart(1);
    analytics->onAppPause();
    analytics->onGotUserIDFA("new-idfa");
    EXPECT_EQ(sent().size(), 1u);
    // Silenced events do not use up an index: it still stands at 1, from the registration.
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey("ana20201231_logindex"), 1);
}

TEST_F(ZelGoogleAnalyticsTest, TheLogIndexSurvivesARestartAndALostEventStillCountsIt) {
    ZelGoogleAnalytics* analytics = started();
    analytics->onLevelStart(1);
    EXPECT_EQ(last().json["idx"].int_value(), 2);

    // Makes the Java method unavailable, so the event of level 2 is lost on its way. Its index is
    // spent all the same: registration 1, level 1 gets 2, the lost one 3, and the event after the
    // restart 4.
    java.forget({"a/a/a/platform", "SendGoogleAnalyticsEventLog", "(ILjava/lang/String;)V"});
    analytics->onLevelStart(2);
    java.answer({"a/a/a/platform", "SendGoogleAnalyticsEventLog", "(ILjava/lang/String;)V"});

    restartSender();
    ZelGoogleAnalytics::getInstance()->onLevelStart(3);
    EXPECT_EQ(last().json["idx"].int_value(), 4);
}

TEST_F(ZelGoogleAnalyticsTest, GivesTheJavaSideTheUserIdAtCreation) {
    ZelGoogleAnalytics::getInstance();
    const auto calls = java.callsTo("SetGoogleAnalyticsUserID");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments[0].asText().size(), 50u);
    EXPECT_EQ(calls[0].arguments[0].asText(), KestrowFile::getInstance()->getRandomUUID());
}

// For the other ways to end a level the moves are passed in as well, but the key must be absent
// from the event and not merely zero.
TEST_F(ZelGoogleAnalyticsTest, OnlyAWonLevelReportsItsMoves) {
    ZelGoogleAnalytics* analytics = started();
    analytics->onLevelEnd(5, Ana::ANA_LEVEL_END_WIN, 61, 12);
    EXPECT_EQ(last().json["moves"].int_value(), 12);
    EXPECT_EQ(last().json["level_time"].int_value(), 61);
    for (Ana::ANA_LEVEL_END_TYPE type : {Ana::ANA_LEVEL_END_FAIL, Ana::ANA_LEVEL_END_REPLAY, Ana::ANA_LEVEL_END_QUIT}) {
        analytics->onLevelEnd(5, type, 61, 12);
        EXPECT_EQ(last().json["end_type"].int_value(), type);
        EXPECT_FALSE(last().json.object_items().count("moves")) << type;
    }
}

TEST_F(ZelGoogleAnalyticsTest, AdShowsScaleTheEcpmAndBannersDoNot) {
    ZelGoogleAnalytics* analytics = started();
    // The value is multiplied by 1000 and cut to a whole number: 0.0015 gives 1.5 and is sent as
    // 1.
    analytics->onAdShow("ca-app-1", 0.0015f, 100, "AdType_Interstitial_Admob", "less", "Before", "");
    EXPECT_EQ(last().id, 5);
    EXPECT_TRUE(last().json["ecpm"].is_number());
    EXPECT_EQ(last().json["ecpm"].int_value(), 1);
    EXPECT_EQ(last().json["ad_platform"].string_value(), "AdType_Interstitial_Admob");
    // As a float, 0.005 lies slightly below its decimal value. Multiplied in single precision the
    // result rounds to exactly 5; in double it would be 4.9999999 and be cut to 4.
    analytics->onAdShow("ca-app-1", 0.005f, 100, "", "", "", "");
    EXPECT_EQ(last().json["ecpm"].int_value(), 5) << "scaled in single precision (4 in double)";
    analytics->onBannerShowOrRefresh("banner-1", 0.0015f, 100, 40, 60);
    EXPECT_EQ(last().id, 79);
    // The banner value goes out unscaled and with its fraction, so it is compared with the float
    // widened to double, which differs from the literal 0.0015.
    EXPECT_DOUBLE_EQ(last().json["ecpm"].number_value(), static_cast<double>(0.0015f));
    EXPECT_EQ(last().json["showing_oldtime"].int_value(), 40);
}

// The lengths 120, 99 and 98 lie well above, just above and exactly at the limit, so the last one
// must arrive whole. The price is scaled by 1000, from 1.5 to 1500.
TEST_F(ZelGoogleAnalyticsTest, ALongSubChannelIsCutTo98Characters) {
    ZelGoogleAnalytics* analytics = started();
    analytics->onAdSourceGot("api", "facebook", std::string(120, 's'), "creative", "US", 1.5f, "cmp");
    EXPECT_EQ(last().json["sub_channel_from"].string_value(), std::string(98, 's'));
    EXPECT_EQ(last().json["price"].int_value(), 1500);
    analytics->onAdSourceGot("api", "facebook", std::string(99, 'u'), "creative", "US", 0.0f, "cmp");
    EXPECT_EQ(last().json["sub_channel_from"].string_value(), std::string(98, 'u'));
    analytics->onAdSourceGot("api", "facebook", std::string(98, 't'), "creative", "US", 0.0f, "cmp");
    EXPECT_EQ(last().json["sub_channel_from"].string_value(), std::string(98, 't'));
}

TEST_F(ZelGoogleAnalyticsTest, CountryIpAndAdvertisingIdAreSentOnlyWhenTheyChange) {
    ZelGoogleAnalytics* analytics = started();
    analytics->onGotIPAndServerTime("10.1.2.3", 5);
    // The address is the same and just the server time differs, which does not count as a change;
    // the time is not part of the event either.
    analytics->onGotIPAndServerTime("10.1.2.3", 6);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_FALSE(last().json.object_items().count("server_time"));

    // Counted from the one event so far: two empty countries make three, the first "US" makes four
    // and its repetition adds none.
    analytics->onAdWorthCountryGot("");
    analytics->onAdWorthCountryGot("");
    EXPECT_EQ(sent().size(), 3u) << "an empty stored country always sends";
    analytics->onAdWorthCountryGot("US");
    analytics->onAdWorthCountryGot("US");
    EXPECT_EQ(sent().size(), 4u);

    analytics->onGotUserIDFA("idfa-1");
    EXPECT_EQ(sent().size(), 5u);
    restartSender();
    ZelGoogleAnalytics::getInstance()->onGotUserIDFA("idfa-1");
    // The restart cleared the recorded calls, so an empty list means that neither the id nor the
    // registration was sent again.
    EXPECT_TRUE(sent().empty()) << "the held id came back from the settings store";
}

TEST_F(ZelGoogleAnalyticsTest, APauseReportsTheSecondsSinceTheLastResumeOrPause) {
    ZelGoogleAnalytics* analytics = started();
    // The fraction is cut off, so 30.9 seconds are reported as 30.
    advanceSeconds(30.9);
    analytics->onAppPause();
    EXPECT_EQ(last().json["session_time"].int_value(), 30);
    advanceSeconds(12);
    // A pause also restarts the count. If it did not, this second one would report 42 seconds
    // instead of 12.
    analytics->onAppPause();
    EXPECT_EQ(last().json["session_time"].int_value(), 12);
    analytics->onAppResume();
    EXPECT_EQ(last().id, 9);
    advanceSeconds(4);
    analytics->onAppPause();
    EXPECT_EQ(last().json["session_time"].int_value(), 4);
}

// Values keep their JSON type under the prefixed key. The sender's own first version replaces a
// "firstver" given by the caller and is sent as text.
TEST_F(ZelGoogleAnalyticsTest, CustomEventsPrefixTheirKeysAndCarryTheFirstVersion) {
    ZelGoogleAnalytics* analytics = started();
    analytics->onZelANACustomEvent("LevelEnd", Ana::Params{{"level", 7}, {"win", true}, {"price", 0.5},
                                                           {"firstver", "mine"}});
    const json11::Json args = last().json["args"];
    EXPECT_EQ(last().json["zelctm_event_name"].string_value(), "LevelEnd");
    EXPECT_TRUE(args["zelctm_level"].is_number());
    EXPECT_EQ(args["zelctm_level"].int_value(), 7);
    EXPECT_TRUE(args["zelctm_win"].bool_value());
    EXPECT_DOUBLE_EQ(args["zelctm_price"].number_value(), 0.5);
    EXPECT_EQ(args["zelctm_firstver"].string_value(), "120");

    // The overload for plain text maps goes through the same prefixing; it is the form in which a
    // database insert error is reported.
    analytics->onZelANACustomEvent("LevelActionStatistics_database_insert_error",
                                   std::map<std::string, std::string>{{"errorCode", "19"}});
    EXPECT_EQ(last().json["args"]["zelctm_errorCode"].string_value(), "19");
}

TEST_F(ZelGoogleAnalyticsTest, ItemsAreATextOfAnObjectAndOnlyWhenThereAreAny) {
    ZelGoogleAnalytics* analytics = started();
    analytics->getReward(2, 9, {});
    const SentEvent reward = last();
    // Nine fields leave no room for an items key: an empty list leaves the key out altogether.
    EXPECT_EQ(reward.json.object_items().size(), 9u) << "the seven common fields, timing and level_id";
    EXPECT_EQ(reward.json["timing"].int_value(), 2);
    analytics->consume(5, 1, 9, {{7, 1}, {12, 3}});
    // The items are one string holding JSON, not a nested object. Their ids are text keys there
    // and sort as text, so "12" comes before "7".
    EXPECT_EQ(last().json["items"].string_value(), "{\"12\": 3, \"7\": 1}");
}

TEST_F(ZelGoogleAnalyticsTest, InternalAdTypesAreReadAsLeadingDigits) {
    ZelGoogleAnalytics* analytics = started();
    struct Row {
        const char* text;
        int type;
    };
    // Blanks at the front and a sign are accepted, and reading stops at the first character that
    // is no digit. Text without leading digits, the empty one included, gives 0 and not an error.
    for (const Row& row : {Row{"271x", 271}, Row{"  -5", -5}, Row{"x271", 0}, Row{"", 0}}) {
        analytics->onGetInternalAdConfig(row.text, "ids");
        EXPECT_EQ(last().json["type"].int_value(), row.type) << row.text;
    }
}

TEST_F(ZelGoogleAnalyticsTest, NamesTheAdTypes) {
    ZelGoogleAnalytics* analytics = started();
    EXPECT_EQ(analytics->getAdTypeName(100), "AdType_Interstitial_Admob");
    EXPECT_EQ(analytics->getAdTypeName(206), "AdType_Native_Kestrow");
    EXPECT_EQ(analytics->getAdTypeName(500), "AdType_Interstitial_Admob_Open");
    EXPECT_EQ(analytics->getAdTypeName(999), "AdType_Unknown");
    // An empty name is a different result from "AdType_Unknown", which 999 gets, so a caller
    // testing for one does not catch the other.
    EXPECT_EQ(analytics->getAdTypeName(106), "");
    analytics->setPrice(2.5f);
    EXPECT_FLOAT_EQ(analytics->getPrice(), 2.5f);
}

}  // namespace
