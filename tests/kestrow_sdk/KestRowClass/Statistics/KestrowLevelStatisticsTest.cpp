/*
 * Drives the level statistics hub through starts, wins, fails and replays, and checks both its
 * fan-out to other components and the records it posts. A recorder attached to the hub notes the
 * order of the fan-out steps, while the loopback server keeps the posted bodies, which posted()
 * cuts out and decodes to JSON. Level records go out as action 203 and replay records as 301, both
 * to the same gateway. Acceptance by the server changes state in KestrowFile that later records
 * depend on, so tests call settle() between events to let each reply arrive first.
 */
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

#include <gtest/gtest.h>

#include "NetTest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"
#include "kestrow_sdk/KestRowClass/Statistics/ServerSendController.h"
#include "kestrow_sdk/KestRowClass/Statistics/UserBehaviorData.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {

using testsupport::LoopbackRoute;
namespace gateways = testsupport::gateways;
using strings = std::vector<std::string>;

KestrowLevelStatistics* hub() { return KestrowLevelStatistics::getInstance(); }

// Percent-decoding as a form body is read: "+" is a space.
std::string formDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            // Needs two characters after the percent sign; a cut-off escape at the end is copied
            // as it stands. For "a+%5B" the digits "5B" give "[", and skipping two more characters
            // lets the loop go on after the escape, so the result is "a [".
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Keeps the step names in the order the hub reports them, so a test can compare the whole sequence
// and not just its members.
struct StepRecorder : KestrowLevelStatistics::Recorder {
    strings steps;
    void onStep(const std::string& step) override { steps.push_back(step); }
};

class KestrowLevelStatisticsTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Singletons hold state between tests, so they are dropped before this test's own setup as
        // well as after it. The calls below must follow, or forget() would discard the GTUser that
        // has just been set up.
        forget();
        hub()->setRecorder(&recorder);
        gtuser2::GTUser::getInstance()->setup(1);
        KestrowFile::getInstance()->saveCurTimeToFirstLaunchSec();
        // Puts the user in the sample; with 0 here events are still counted locally but no level
        // or replay record is posted.
        KestrowFile::getInstance()->setLevelStatisticsUser(1);
        server.route(gateways::kAppFloor, LoopbackRoute::answer(200, "{\"status\": 1}"));
    }
    void TearDown() override {
        // The recorder is a member of the fixture and the hub holds only a pointer to it, so it is
        // detached before the fixture goes away.
        hub()->setRecorder(nullptr);
        forget();
        // Releases the objects a test left in the autorelease pool before the base fixture is
        // taken down.
        engine::AutoreleasePool::current().clear();
        NetTest::TearDown();
    }
    static void forget() {
        hub()->reset();
        ad::AdUtils::destroyInstance();
        gtuser2::GTUser::destroyInstance();
        ServerSendController::destroyInstance();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
        LevelActionStatistics::destroyInstance();
        UserBehaviorData::destroyInstance();
    }
    static int32_t now() { return static_cast<int32_t>(engine::Clock::wallSeconds()); }

    // The records posted with the action ("203" level records, "301" replay records), decoded.
    std::vector<json11::Json> posted(const std::string& act) const {
        std::vector<json11::Json> found;
        const std::string head = "act=" + act + "&data=[";
        const std::string tail = "]&test=1";
        for (const auto& request : server.requests()) {
            if (request.path != gateways::kAppFloor || request.method != "POST") continue;
            const std::string& body = request.body;
            // The size check comes before the subtraction, which would otherwise wrap around for a
            // short body, and it also keeps the head and tail from overlapping. For "203" the head
            // has 14 characters and the tail 8, so a body under 22 is skipped.
            if (body.rfind(head, 0) != 0 || body.size() < head.size() + tail.size() ||
                body.compare(body.size() - tail.size(), tail.size(), tail) != 0)
                continue;
            std::string error;
            // The square brackets belong to the head and tail and are cut off with them, so what
            // is parsed is the single JSON object between them.
            found.push_back(json11::Json::parse(
                formDecode(body.substr(head.size(), body.size() - head.size() - tail.size())), error));
        }
        return found;
    }
    // Requests to the level-statistics gateway (the per-user record's upload asks the retention
    // reporter for its own requests as well).
    size_t levelPosts() const {
        size_t count = 0;
        // Adds 1 for each match, as the comparison is a bool. Unlike posted(), it counts a request
        // whatever its action or body, so retries and malformed posts show up too.
        for (const auto& request : server.requests()) count += request.path == gateways::kAppFloor;
        return count;
    }
    // Gives a null Json when nothing was posted. Lookups in it yield further nulls, so a missing
    // record shows up as a failed comparison, not as a crash.
    json11::Json lastLevelRecord() const {
        const auto records = posted("203");
        return records.empty() ? json11::Json() : records.back();
    }
    void fail(int level) { hub()->statistics_levelFail(6, level, 0, 0, ""); }

    StepRecorder recorder;
};

// Being outside the sample stops only the upload: the start counter, the highest level, the
// current level, the enter time and the current action are all still updated. The log line appears
// twice, matching the two calls made.
TEST_F(KestrowLevelStatisticsTest, AUserOutsideTheSampleIsCountedButNothingIsPosted) {
    KestrowFile::getInstance()->setLevelStatisticsUser(0);
    KestrowTool::SetLogMode(true);
    engine::CapturingLog log;
    hub()->statistics_levelStart(6, 4);
    hub()->statistics_uploadReplay(6, 4, REPLAY_STATE_QUIT, "", 0, 0, 0, 0, 0, 0, 0, 0);
    settle();
    EXPECT_EQ(KestrowFile::getInstance()->gLSN(), 1);
    EXPECT_EQ(KestrowFile::getInstance()->getMaxLevel(), 4);
    EXPECT_EQ(KestrowUserData::getInstance()->getCurLevel(), 4);
    EXPECT_EQ(hub()->getCurEnterLevelTimeSec(), now());
    EXPECT_EQ(LevelActionStatistics::getInstance()->getCurrentAction().level_id, "6_4");
    EXPECT_EQ(levelPosts(), 0u);
    EXPECT_EQ(std::count(recorder.steps.begin(), recorder.steps.end(), "UnityEventManager::scanUnityEventLogSend"), 0);
    EXPECT_EQ(log.count("不是统计关卡用户"), 2u);
}

TEST_F(KestrowLevelStatisticsTest, AStartAndAWinFanOutInTheirOrder) {
    // The whole list is compared, so adding, dropping or moving a step in the hub's start path
    // means changing this expectation too.
    hub()->statistics_levelStart(6, 1);
    EXPECT_EQ(recorder.steps, (strings{"GTUser::addStartLevel", "AdWorthRequestController::onLevelStart",
                                       "AdUtilsInterstitial::preloadAllPages",
                                       "AdUtilsBanner::onLevelStartDoFacebookBanner", "GTUser::setMaxLv", "LevelActionStatistics::levelActionHandle",
                                       "KestrowSdk::levelStart", "AdTimeCountUtils::setLevelStartTime",
                                       "UnityEventManager::scanUnityEventLogSend"}));
    recorder.steps.clear();
    hub()->statistics_levelFinish(6, 1, 12, 900, 0, 0, 0, "");
    EXPECT_EQ(recorder.steps,
              (strings{"GTUser::addWinLevel", "GTUser::setMaxLv", "LevelActionStatistics::levelActionHandle",
                       "AdTimeCountUtils::countLevelStartTime", "KestrowSdk::levelEnd",
                       "AdWorthEventUtils::setUserRetainInHoursByLevelOver",
                       "UnityEventManager::scanUnityEventLogSend"}));
    // A finished level clears the enter time to -1, the value that stands for no level being under
    // way.
    EXPECT_EQ(hub()->getCurEnterLevelTimeSec(), -1);
    recorder.steps.clear();
    // There is no new start before this replay, and its steps still run. Compared with the win, it
    // leaves out GTUser::setMaxLv as well as KestrowSdk::levelEnd.
    hub()->statistics_levelReplay(6, 1, 0, 0, "");
    EXPECT_EQ(recorder.steps, (strings{"GTUser::addReplayLevel", "LevelActionStatistics::levelActionHandle",
                                       "AdTimeCountUtils::countLevelStartTime",
                                       "AdWorthEventUtils::setUserRetainInHoursByLevelOver",
                                       "UnityEventManager::scanUnityEventLogSend"}))
        << "a replay does not reach the facade's level-end hook";
}

// The highest level is the next one to play: a win on 7 with the maximum at 7 gives 8, while a win
// on 3 leaves 7. It is kept in KestrowFile and in the GTUser record and also appears under
// "CurMaxLevel", and all three must agree.
TEST_F(KestrowLevelStatisticsTest, OnlyAWinAtTheTopRaisesTheHighestLevel) {
    KestrowFile::getInstance()->setMaxLevel(7);
    gtuser2::GTUser::getInstance()->setMaxLv(7);
    hub()->statistics_levelFinish(6, 3, 10, 500, 0, 0, 0, "");
    EXPECT_EQ(KestrowFile::getInstance()->getMaxLevel(), 7);
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getRecord()->maxLevel, 7);
    hub()->statistics_levelFinish(6, 7, 10, 500, 0, 0, 0, "");
    EXPECT_EQ(KestrowFile::getInstance()->getMaxLevel(), 8);
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getRecord()->maxLevel, 8);
    EXPECT_EQ(KestrowPlatform::getInstance()->getIntForKey("CurMaxLevel", 0), 8);
}

TEST_F(KestrowLevelStatisticsTest, TheLevelRecordCarriesItsPositionsAndTheAcceptanceIsRemembered) {
    KestrowFile* file = KestrowFile::getInstance();
    // These values belong to level 4 although level 5 is started below, because a record also
    // carries the fails and ad clicks of the level before its own.
    file->addLevelFailNum(4);
    file->addLevelFailNum(4);
    file->setLevelAdClick(4, 3);
    // Index 9 comes out as f[29], the last of the 30 elements, so index 10 would fall past the end
    // of the array.
    hub()->setLevelGameSpareForIndex(9, 77);
    hub()->setLevelGameSpareForIndex(10, 5);  // ignored
    hub()->setPlayerGameSpareForIndex(0, 66);
    hub()->statistics_levelStart(6, 5);
    settle();
    advanceSeconds(40);
    fail(5);
    settle();

    auto records = posted("203");
    ASSERT_EQ(records.size(), 2u);
    const json11::Json& start = records[0];
    EXPECT_EQ(start["p"].string_value(), "com.example.marlowen");
    // The sizes are checked first because an index past the end of a json11 array yields null,
    // whose int_value() is 0. On a short array, an expectation of 0 such as the one for f[5] would
    // pass by accident.
    ASSERT_EQ(start["f"].array_items().size(), 30u);
    ASSERT_EQ(start["g"].array_items().size(), 24u);
    EXPECT_EQ(start["f"][0].int_value(), 5);
    EXPECT_EQ(start["f"][1].int_value(), 120);
    EXPECT_EQ(start["f"][2].int_value(), 6);
    EXPECT_EQ(start["f"][3].int_value(), 1);
    EXPECT_EQ(start["f"][4].int_value(), 1) << "never accepted yet";
    EXPECT_EQ(start["f"][5].int_value(), 0);
    // Level 4 failed twice but the element is 1, since it tells only whether there were fails. The
    // clicks in f[13] are a real count.
    EXPECT_EQ(start["f"][12].int_value(), 1) << "the fails of level 4, as a flag";
    EXPECT_EQ(start["f"][13].int_value(), 3);
    EXPECT_EQ(start["f"][14].int_value(), 1);
    EXPECT_EQ(start["f"][29].int_value(), 77);
    EXPECT_EQ(start["g"][0].string_value(), file->getRandomUUID());
    EXPECT_EQ(start["g"][13].int_value(), 66);
    EXPECT_TRUE(start["g"][19].is_number());
    // The value is a whole number of days, 20513 * 86400 seconds, so it holds only while the tests
    // run with the UTC time zone.
    EXPECT_EQ(start["g"][19].int_value(), 1772323200) << "local midnight of the first upload (TZ=UTC)";
    EXPECT_EQ(start["rl"].int_value(), 5);
    EXPECT_TRUE(start["h"].is_array()) << "the first record carries the device values";
    EXPECT_EQ(start["h"].array_items().size(), 5u);
    EXPECT_FALSE(start.object_items().count("r"));

    const json11::Json& failed = records[1];
    EXPECT_EQ(failed["f"][3].int_value(), 3);
    // The start of level 5 was already accepted, yet this is 1 again: first-time acceptance is
    // remembered separately for starts and fails of the same level.
    EXPECT_EQ(failed["f"][4].int_value(), 1) << "the first fail of level 5";
    EXPECT_NEAR(failed["f"][5].int_value(), 40, 1) << "a frame of the virtual clock went by";
    EXPECT_FALSE(failed.object_items().count("h")) << "the device values went out once accepted";
    // Acceptance clears the clicks of level 4 and marks them as sent, so they are not reported
    // twice. Later records of level 5 therefore have 0 in f[13] and f[14].
    EXPECT_EQ(file->getLevelAdClick(4), 0);
    EXPECT_EQ(file->getLevelAdClickSend(4), 1);

    fail(5);
    settle();
    records = posted("203");
    EXPECT_EQ(records.back()["f"][4].int_value(), 0) << "a fail of level 5 was accepted before";
    EXPECT_EQ(records.back()["f"][13].int_value(), 0);
    EXPECT_EQ(records.back()["f"][14].int_value(), 0);
    EXPECT_EQ(file->getLevelFailNum(5), 2);
}

// The seconds played are the current time minus the enter time. With no start the enter time is
// -1, so the result is now - (-1) = now + 1.
TEST_F(KestrowLevelStatisticsTest, AFailWithoutAStartSendsNowPlusOneSeconds) {
    const int32_t before = now();
    fail(3);
    settle();
    EXPECT_EQ(lastLevelRecord()["f"][5].int_value(), before + 1);
}

// A reply with status 0 still arrives as HTTP 200, so the body decides acceptance. The second
// record must repeat the first-time flag, the 4 clicks of level 2 and the device values, or they
// would be lost after a refusal.
TEST_F(KestrowLevelStatisticsTest, AnUnacceptedRecordKeepsTheFlagsForTheNext) {
    server.route(gateways::kAppFloor, LoopbackRoute::answer(200, "{\"status\": 0}"));
    KestrowFile::getInstance()->setLevelAdClick(2, 4);
    fail(3);
    settle();
    fail(3);
    settle();
    const auto records = posted("203");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["f"][4].int_value(), 1);
    EXPECT_EQ(records[1]["f"][13].int_value(), 4);
    EXPECT_TRUE(records[1]["h"].is_array());
}

TEST_F(KestrowLevelStatisticsTest, AHouseTaskMilestoneGoesThroughTheStartPath) {
    // The level before is found by subtracting 1 for negative numbers too, so a start of -3 reads
    // the clicks of -4.
    KestrowFile::getInstance()->setLevelAdClick(-4, 2);
    hub()->statistics_levelStart(6, -3);
    settle();
    const json11::Json record = lastLevelRecord();
    EXPECT_EQ(record["f"][0].int_value(), -3);
    EXPECT_EQ(record["f"][3].int_value(), 1);
    EXPECT_EQ(record["rl"].int_value(), -3);
    EXPECT_EQ(record["f"][13].int_value(), 2) << "the clicks of level -4";
}

// The same win is sent twice with the same play record. Only the call to
// setSendScreenRecordFinished in between makes the second level record leave out "r" altogether,
// instead of sending it empty.
TEST_F(KestrowLevelStatisticsTest, ThePlayRecordGoesCompressedUnlessTheScreenRecordIsDone) {
    hub()->statistics_levelFinish(6, 2, 9, 800, 0, 0, 0, "moves:1,2,3");
    settle();
    EXPECT_EQ(KestrowTool::getInstance()->decompress(lastLevelRecord()["r"].string_value()), "moves:1,2,3");
    KestrowFile::getInstance()->setSendScreenRecordFinished(2);
    hub()->statistics_levelFinish(6, 2, 9, 800, 0, 0, 0, "moves:1,2,3");
    settle();
    EXPECT_FALSE(lastLevelRecord().object_items().count("r"));
}

TEST_F(KestrowLevelStatisticsTest, TheReplayRecordAlwaysHasItsRecord) {
    // An empty record is still sent as an empty string under "r", where a level record may have no
    // such key. The moves and seconds go in as 14, 95 but come out in the opposite order, with 95
    // in p_i[6] and 14 in p_i[7].
    hub()->statistics_uploadReplay(6, 9, REPLAY_STATE_WIN, "", 14, 95, 0, 0, 0, 0, 0, 0);
    settle();
    hub()->statistics_uploadReplay(6, 9, REPLAY_STATE_LOSE, "abc", 3, 20, 0, 0, 0, 0, 0, 0);
    settle();
    const auto records = posted("301");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0]["r"].is_string());
    EXPECT_EQ(records[0]["r"].string_value(), "");
    const json11::Json& info = records[0]["p_i"];
    ASSERT_EQ(info.array_items().size(), 14u);
    EXPECT_EQ(info[1].string_value(), KestrowFile::getInstance()->getRandomUUID());
    EXPECT_EQ(info[2].int_value(), 120);
    EXPECT_EQ(info[3].int_value(), 6);
    EXPECT_EQ(info[4].int_value(), 9);
    EXPECT_EQ(info[5].int_value(), 1);
    EXPECT_EQ(info[6].int_value(), 95) << "the play seconds";
    EXPECT_EQ(info[7].int_value(), 14) << "the moves used";
    EXPECT_EQ(KestrowTool::getInstance()->decompress(records[1]["r"].string_value()), "abc");
}

// The checks fall half a second either side of the 5 second delay: one post after 4.5 s, two after
// 5.5 s. The last 10 s show that the second failure is not followed by a third attempt.
TEST_F(KestrowLevelStatisticsTest, AFailedPostIsTriedOnceMoreFiveSecondsLater) {
    server.route(gateways::kAppFloor, LoopbackRoute::answer(500, ""));
    fail(3);
    settle();
    EXPECT_EQ(levelPosts(), 1u);
    runFor(4.5);
    EXPECT_EQ(levelPosts(), 1u);
    runFor(1.0);
    EXPECT_EQ(levelPosts(), 2u);
    runFor(10.0);
    EXPECT_EQ(levelPosts(), 2u);
}

}  // namespace
