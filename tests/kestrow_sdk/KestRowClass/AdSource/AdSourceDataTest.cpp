/*
 * Checks how records of an install's source are ranked, stored and read back, how the event log
 * grows, and how referrer strings are taken apart. AdSourceData keeps its state in UserDefault, so
 * tests write raw keys to set up a case and read raw keys to check what was saved. A kind's number
 * is also the suffix of its keys, as in asd213_b1_3 for the record and asd213_c1_3 for the
 * finished flag. The parsing tests need no stored data, only the referrer host that the fixture
 * sets.
 */
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceData.h"

#include <gtest/gtest.h>

#include <string>

#include "ScopedSettings.h"
#include "ServiceTest.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSource.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceReferrer.h"

namespace {

using adsource::AdSource;
using adsource::AdSourceData;
using adsource::AdSourceFromType;

AdSourceData* data() { return AdSourceData::getInstance(); }
engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

class AdSourceDataTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        settings.set("attribution", "facebookReferrerHost", "fb");
    }
    void TearDown() override {
        // The sources from create and getSource are never released by the tests, so the pool is
        // emptied here, before the base class takes its environment down.
        engine::AutoreleasePool::current().clear();
        ServiceTest::TearDown();
    }
    testsupport::ScopedSettings settings;
};

TEST_F(AdSourceDataTest, AnEmptyStoredRecordReadsAsTheEmptySource) {
    // An empty object, text that does not parse and JSON of the wrong type must all give a usable
    // empty source, never a null pointer.
    for (const char* stored : {"{}", "not json", "[1, 2]"}) {
        store().setStringForKey("asd213_b1_3", stored);
        const AdSource* source = data()->getSource(adsource::AdSourceFromType_GoogleReferrerApi);
        EXPECT_EQ(source->fromType, adsource::AdSourceFromType_None) << stored;
        // Joining the five strings checks in one comparison that each is empty.
        EXPECT_EQ(source->channel + source->subChannelFrom + source->subChannelCreative + source->country +
                      source->campaignId,
                  "")
            << stored;
        EXPECT_EQ(source->price, 0.0f) << stored;
        EXPECT_EQ(source->getPriority(), 0u) << stored;
    }
    EXPECT_EQ(data()->getMaxPrioritySource()->fromType, adsource::AdSourceFromType_None) << "nothing stored";
}

TEST_F(AdSourceDataTest, PriorityFollowsTheKindAndASocialReferrer) {
    struct Row {
        int fromType;
        const char* channel;
        uint32_t priority;
    };
    // Kinds 2 and 3 rank 1, or 3 when the channel is exactly "facebook"; the capital F in the
    // third row shows that case matters. The other kinds ignore the channel: 0 gives 3, 1 gives 2,
    // 4 gives 4, and unknown numbers such as 99 give 0.
    const Row rows[] = {{2, "facebook", 3}, {3, "facebook", 3}, {2, "Facebook", 1}, {3, "google-play", 1},
                        {0, "", 3},         {0, "x", 3},        {1, "facebook", 2}, {4, "", 4},
                        {5, "facebook", 0}, {99, "facebook", 0}};
    for (const Row& row : rows) {
        const AdSource* source =
            AdSource::create(static_cast<AdSourceFromType>(row.fromType), row.channel, "", "", "", 0.0f, "");
        EXPECT_EQ(source->getPriority(), row.priority) << row.fromType << " " << row.channel;
    }
}

TEST_F(AdSourceDataTest, ARecordIsStoredWithAllSevenKeysAndReadsBack) {
    const AdSource* written = AdSource::create(adsource::AdSourceFromType_S2S, "unityads", "from", "creative", "US",
                                               1.5f, "c7");
    data()->saveAdSource(written);
    // The literal pins the stored names, which must not change or records already on a device
    // would no longer be read. The price is 1.5 because a float holds it exactly; 0.1f would show
    // extra digits once widened to double.
    EXPECT_EQ(store().getStringForKey("asd213_b1_1", ""),
              R"({"c": "US", "ch": "unityads", "cmpid": "c7", "ft": 1, "p": 1.5, "scc": "creative", "scf": "from"})");
    const AdSource* read = data()->getSource(adsource::AdSourceFromType_S2S);
    // Comparing the JSON text covers all seven fields at once.
    EXPECT_EQ(read->toJson().dump(), written->toJson().dump());

    data()->saveMaxPrioritySource(written);
    EXPECT_EQ(data()->getMaxPrioritySource()->channel, "unityads");
}

TEST_F(AdSourceDataTest, AFreshInstallHasNoFlagsAndASynchedLog) {
    EXPECT_TRUE(data()->isLogSynched());
    EXPECT_FALSE(data()->isIgnoreS2SRequestSent());
    for (int fromType : {0, 1, 2, 3, 4}) {
        EXPECT_FALSE(data()->isSourceRequestFinished(static_cast<AdSourceFromType>(fromType))) << fromType;
    }
    data()->setSourceReuestFinished(adsource::AdSourceFromType_GoogleReferrerApi);
    // Reads the raw key instead of the getter, so the test fixes the stored name and not just a
    // round trip.
    EXPECT_TRUE(store().getBoolForKey("asd213_c1_3", false));
    data()->onIgnoreS2SRequestSent();
    EXPECT_TRUE(store().getBoolForKey("asd213_a1", false));
}

TEST_F(AdSourceDataTest, LogEntriesAreCutAt500AndTheLogStopsAt2000) {
    data()->addAndSaveLog("callS2SApi_start");
    data()->addAndSaveLog("callS2SApi_finish", "{\"status\": 1}");
    // The separator @@_@@ goes before each entry, the first included, and @_@ stands between a
    // name and its parameter.
    EXPECT_EQ(data()->getSourceLogString(), "@@_@@callS2SApi_start@@_@@callS2SApi_finish@_@{\"status\": 1}");
    EXPECT_FALSE(data()->isLogSynched());

    const auto lastEntry = [] {
        const std::string log = data()->getSourceLogString();
        // Skips the five characters of the last separator and keeps what follows.
        return log.substr(log.rfind("@@_@@") + 5);
    };
    // "n@_@" takes 4 characters, so 496 more make exactly 500.
    data()->addAndSaveLog("n", std::string(500 - 4, 'x'));
    EXPECT_EQ(lastEntry(), "n@_@" + std::string(496, 'x')) << "500 characters stay whole";
    data()->addAndSaveLog("n", std::string(501 - 4, 'y'));
    // At 501 characters the entry keeps its first 499 and gains "_cutted", so a cut entry is 506
    // long, more than the limit itself.
    EXPECT_EQ(lastEntry(), ("n@_@" + std::string(497, 'y')).substr(0, 499) + "_cutted");

    // The length is tested before appending, not after: 1999 still accepts an entry, and the log
    // ends at 1999 + 5 + 4 = 2008.
    store().setStringForKey("adsource_logs2", std::string(1999, 'a'));
    data()->addAndSaveLog("more");
    EXPECT_EQ(data()->getSourceLogString(), std::string(1999, 'a') + "@@_@@more");

    store().setStringForKey("adsource_logs2", std::string(2000, 'a'));
    // The earlier entries cleared the flag, so it is set again here; otherwise the last check
    // could not tell a dropped entry from a stored one.
    data()->setLogSynched(true);
    data()->addAndSaveLog("dropped");
    EXPECT_EQ(data()->getSourceLogString(), std::string(2000, 'a'));
    EXPECT_TRUE(data()->isLogSynched()) << "a dropped entry leaves the flag";
}

TEST_F(AdSourceDataTest, ReadUrlParamTakesTheFirstOccurrence) {
    struct Row {
        const char* text;
        const char* value;
    };
    // The match is on the text "b=", so it is also found at the end of "xb=". An empty value and a
    // missing parameter both give an empty string.
    for (const Row& row : {Row{"a=1&b=2", "2"}, Row{"xb=5&b=2", "5"}, Row{"b=x", "x"}, Row{"b=", ""}, Row{"a=1", ""},
                           Row{"b", ""}}) {
        EXPECT_EQ(adsource::readUrlParam(row.text, "b"), row.value) << row.text;
    }
}

TEST_F(AdSourceDataTest, TheReferrerChannel) {
    struct Row {
        const char* referrer;
        const char* channel;
    };
    // The order of the rules shows in rows that fit several: a filled utm_source wins over the fb
    // host, and an empty one lets mat_click_id decide. gclid counts only at the start of the
    // string, whereas adsplayload is found further in.
    const Row rows[] = {
        {"utm_source=google-play&utm_medium=organic", "google-play"},
        {"gclid=abc", "gclid"},
        {"x=1&gclid=abc", ""},
        {"utm_source=&mat_click_id=7", "mat_click_id"},
        {"zelgame://fb?utm_source=apps", "apps"},
        {"zelgame://fb?pid=1", "facebook"},
        {"zelgame://other?pid=1", ""},
        {"a=1&adsplayload=CAE1", "adsplayload"},
        {"campaigntype=a&network=x", "campaigntype=a"},
        {"pcampaignid=inline|youtubeads", "youtubeads"},
        {"", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(adsource::parseGoogleReferrerBoradcast(row.referrer), row.channel) << row.referrer;
        EXPECT_EQ(adsource::parseGoogleReferrerApi(row.referrer), row.channel) << row.referrer;
    }
}

TEST_F(AdSourceDataTest, TheSocialReferrerFields) {
    // Distinct starting values make it visible whether the call wrote to its output arguments or
    // left them alone.
    std::string pid = "p0", video = "v0", country = "c0";
    float price = 9.0f;
    adsource::parseFacebookApiReferrer("utm_source=x&pid=1&price=2", pid, video, country, price);
    EXPECT_EQ(pid + video + country, "p0v0c0") << "without the prefix nothing changes";
    EXPECT_EQ(price, 9.0f);
    adsource::parseFacebookApiReferrer("zelgame://f", pid, video, country, price);
    EXPECT_EQ(pid, "p0") << "shorter than the prefix";

    adsource::parseFacebookApiReferrer("zelgame://fb?pid=7&video=v&country=DE", pid, video, country, price);
    EXPECT_EQ(pid, "7");
    EXPECT_EQ(video, "v");
    EXPECT_EQ(country, "DE");
    // Once the prefix matches, all four outputs are overwritten, and a missing parameter resets
    // its output: price falls from 9 to 0 here, and pid becomes empty in the next call.
    EXPECT_EQ(price, 0.0f) << "no price parameter";
    adsource::parseFacebookApiReferrer("zelgame://fb?price=1.5x", pid, video, country, price);
    // Only the leading number is read, so the trailing x is ignored.
    EXPECT_EQ(price, 1.5f);
    EXPECT_EQ(pid, "");
}

}  // namespace
