/*
 * Drives the per-user statistics over simulated days: counting into the current day, saving the
 * record, and uploading it to a loopback server. A test moves the clock, makes a call that counts
 * something and then inspects the record in memory, its stored JSON or the uploads received.
 * setup() must come first, since nothing is counted before it, and the upload tests make the
 * install a statistics user before that. An accepted upload marks past days as submitted, so later
 * ones carry less.
 */
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"

#include <gtest/gtest.h>

#include "NetTest.h"
#include "ScrambledPayload.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"
#include "kestrow_sdk/KestRowClass/Statistics/ServerSendController.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"

namespace {

using gtuser2::GTDataDay;
using gtuser2::GTDataUser;
using gtuser2::GTUser;
using testsupport::LoopbackRoute;
namespace gateways = testsupport::gateways;

constexpr int kDay = 86400;

GTUser* user() { return GTUser::getInstance(); }

class GTUserTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        forget();
    }
    void TearDown() override {
        // The singletons let go of the record and its days first; clearing the pool then releases
        // what is still held there.
        forget();
        engine::AutoreleasePool::current().clear();
        NetTest::TearDown();
    }
    // Destroys the objects that carry counting, sending or reporting state, so the next use builds
    // them from the preferences.
    static void forget() {
        GTUser::destroyInstance();
        ServerSendController::destroyInstance();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
        KestrowRetained::destroyInstance();
    }
    // The process ends and starts again; the record is set up anew.
    void restartUser(int group = 2) {
        // The old instances must go before the restart, or setup() would meet values in memory
        // instead of reading the stored record.
        forget();
        restart();
        user()->setup(group);
    }
    // Reads the saved record straight from UserDefault, bypassing GTUser, to prove that a change
    // was written and not just held in memory. A missing record parses to null.
    static json11::Json stored() {
        std::string error;
        return json11::Json::parse(engine::UserDefault::getInstance().getStringForKey(GTDataUser::kStoreKey, ""),
                                   error);
    }
    // Meant for day indexes 0 to 729. The pointer is borrowed from the record, so it must not be
    // kept across setup() or forget().
    static GTDataDay* today() {
        return user()->getRecord()->days[static_cast<size_t>(user()->getCurrentDayIndex())].get();
    }
    static void setClock(int64_t seconds) { engine::Clock::setMillisecondsSinceEpoch(seconds * 1000); }
    static int64_t now() { return engine::Clock::wallSeconds(); }

    // The payloads of the per-user uploads the server received, unscrambled and parsed.
    std::vector<json11::Json> uploads() const {
        std::vector<json11::Json> found;
        for (const auto& request : server.requests()) {
            const std::string prefix = "act=113&data=";
            // Prop and purchase lists go out under other "act" numbers and are passed over here.
            if (request.query.rfind(prefix, 0) != 0) continue;
            std::string error;
            found.push_back(json11::Json::parse(
                testing_support::unscramblePayload(request.query.substr(prefix.size()), 8).value_or(""), error));
        }
        return found;
    }
    void acceptUploads() {
        server.route(gateways::kStatistics, LoopbackRoute::answer(200, gateways::gzipBody("{\"status\": 1}")));
    }
    // A statistics user whose install was first launched now.
    void statisticsUser() {
        KestrowFile::getInstance()->setGTStatisticsUser(1);
        KestrowFile::getInstance()->saveCurTimeToFirstLaunchSec();
    }
};

TEST_F(GTUserTest, AFirstStartMakesDayZeroWithOneUse) {
    // Logging is switched on and captured before setup(), because the line is written during that
    // call.
    KestrowTool::SetLogMode(true);
    engine::CapturingLog log;
    user()->setup(3);
    EXPECT_TRUE(log.contains("on resume: 重新启动游戏， 次数+1"));
    const json11::Json record = stored();
    EXPECT_EQ(record["firstLoginTime"].int_value(), now());
    // Logged in, no seconds, one use. The "-1*0" at the end is the level noted as interrupted by
    // this start: -1, since none was ever started.
    EXPECT_EQ(record["0"].string_value(), "1,0,1,0,0,0,0,0,0.000,0,0,N,N,-1*0");
    EXPECT_EQ(record["totalUseCount"].int_value(), 1);
    EXPECT_EQ(split1(record["submit"].string_value(), ",").size(), 730u);
    // With no "1" anywhere in the text, all 730 flags are 0.
    EXPECT_EQ(record["submit"].string_value().find('1'), std::string::npos);
    EXPECT_EQ(user()->getUserGroup(), 3);
}

TEST_F(GTUserTest, DaysTurnAtMidnightUtcAndStopAfterDay729) {
    setClock(1772409600 - 10);  // 2026-03-01 23:59:50 UTC
    user()->setup(0);
    // Eleven seconds lead from 23:59:50 to 00:00:01, which is already day 1: a day ends at
    // midnight UTC and not 24 hours after the first login.
    advanceSeconds(11);
    user()->addStartLevel(4);
    EXPECT_EQ(user()->getCurrentDayIndex(), 1);
    EXPECT_EQ(user()->getRecord()->days[1]->levelStarts, 1);

    // Still ten seconds before a midnight, 729 days after the start, so the level start falls into
    // the last day that counts.
    setClock(1772409600 - 10 + 729LL * kDay);
    user()->addStartLevel(5);
    EXPECT_EQ(user()->getRecord()->days[729]->levelStarts, 1) << "day 729 counts";
    setClock(1772409600 - 10 + 730LL * kDay);
    user()->addStartLevel(6);
    // Past the last day even values that belong to no day are refused, so custom integer 1 stays
    // 0.
    user()->customInt(1, 9);
    EXPECT_EQ(user()->getCurrentDayIndex(), 730);
    EXPECT_EQ(user()->getCustomInt(1), 0) << "day 730 counts nothing";
}

TEST_F(GTUserTest, ABackgroundOfMoreThan120SecondsIsANewUse) {
    user()->setup(0);
    user()->addStartLevel(7);
    user()->onPause();
    // Exactly 120 seconds is still the same use; the 121 seconds further down are the first length
    // that counts as a new one.
    advanceSeconds(120);
    user()->onResume();
    EXPECT_EQ(user()->getUserTotalUseCount(), 1);
    user()->onPause();
    advanceSeconds(121);
    user()->onResume();
    EXPECT_EQ(user()->getUserTotalUseCount(), 2);
    // The new use notes the level that was open when the game went away: level 7, with state 0
    // because it had not ended.
    EXPECT_EQ(today()->interruptedLevels.back(), (GTDataDay::LevelInfo{7, 0, 0}));
}

TEST_F(GTUserTest, ALevelKeepsHowItEndedAndItsSecondsWithoutPauses) {
    user()->setup(0);
    user()->addStartLevel(12);
    advanceSeconds(10);
    user()->onPause();
    advanceSeconds(10);
    user()->onResume();
    advanceSeconds(10);
    user()->addWinLevel(12, 20);
    // Of the 30 seconds since the start, 10 were spent in the background, which leaves 20. The
    // middle 1 is the code for a win and matches the stored state below.
    EXPECT_EQ(today()->levels, (std::vector<GTDataDay::LevelInfo>{{12, 1, 20}}));
    EXPECT_EQ(today()->levelStarts, 1);
    EXPECT_EQ(today()->levelWins, 1);
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(GTUser::kLastStartLevelKey), 12);
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(GTUser::kLastStartLevelStateKey), 1);

    // Level 13 was never started here. The win still counts, but it adds no level entry and must
    // not overwrite the one for level 12.
    user()->addWinLevel(13, 5);
    EXPECT_EQ(today()->levelWins, 2);
    EXPECT_EQ(today()->levels, (std::vector<GTDataDay::LevelInfo>{{12, 1, 20}}));

    user()->addFailLevel(13);
    EXPECT_EQ(today()->levelFails, 1);
    EXPECT_EQ(user()->_getLevelSeconds(), 0) << "an end without a start";
}

TEST_F(GTUserTest, GemsCustomValuesAndTheDebugText) {
    user()->setup(0);
    // Spending is a negative change. The balance may drop below zero, while the spent counters
    // grow by the positive amount, 5, and the gems received stay at 0.
    user()->userAlterGem(-5);
    EXPECT_EQ(user()->getRecord()->gemCount, -5);
    EXPECT_EQ(user()->getUserTotalCostGems(), 5);
    EXPECT_EQ(today()->gemsSpent, 5);
    EXPECT_EQ(user()->getUserTotalGotGems(), 0);

    // A zero for an unknown key must not create an entry.
    user()->updateCustomIntDic(30000, 0);
    EXPECT_EQ(user()->getCustomIntDic().count(30000), 0u);
    user()->updateCustomIntDic(30000, 2);
    // Read from the store right after the call, so the change has to be saved at once and not at
    // the next pause.
    EXPECT_NE(stored()["customInts"].string_value().find("30000:2"), std::string::npos);

    // The apostrophe is removed before the text is stored.
    user()->dbgInfo("it's");
    EXPECT_EQ(stored()["dbg"].string_value(), "its");

    user()->customInt(4, 7);
    user()->customInt(6, 1);
    restartUser();
    EXPECT_EQ(user()->getCustomInt(4), 7) << "the value survives a restart";
}

TEST_F(GTUserTest, BeforeSetupNothingIsCounted) {
    // Without setup() there is no record to count into. The calls must do nothing, the getters
    // give 0, and no record is written that a later start could take for a real one.
    user()->customInt(4, 7);
    user()->addStartLevel(1);
    EXPECT_EQ(user()->getCustomInt(4), 0);
    EXPECT_EQ(user()->getUserTotalUseCount(), 0);
    EXPECT_FALSE(engine::UserDefault::getInstance().hasKey(GTDataUser::kStoreKey));
}

TEST_F(GTUserTest, ADayCountsAsPlayedOnlyUpToTheCurrentDay) {
    user()->setup(0);
    // Plants a played day two days ahead, with two level starts and a win, while the clock is
    // still on day 0.
    user()->getRecord()->days[2] = GTDataDay::create("1,1,1,2,1,0,0,0,0.000,0,0,N,N,N");
    advanceSeconds(kDay);
    user()->addStartLevel(1);
    EXPECT_EQ(user()->getCurrentDayIndex(), 1);
    // Day 2 already has its data, but today is day 1, so the answer must be no until that day has
    // come.
    EXPECT_FALSE(user()->isOneDayUserLoginAndPlay(2));
    advanceSeconds(kDay);
    user()->addStartLevel(2);
    EXPECT_TRUE(user()->isOneDayUserLoginAndPlay(2));
}

// --- the upload ------------------------------------------------------------------------------------

TEST_F(GTUserTest, OnDayZeroEverySendIsMadeAndLaterTheyAreSpaced) {
    // The install has to be a statistics user before anything is counted, as other installs send
    // nothing.
    statisticsUser();
    acceptUploads();
    user()->setup(0);
    user()->addStartLevel(1);
    settle();
    // Far less than the 120 second spacing, which does not apply on day 0.
    advanceSeconds(10);
    user()->addStartLevel(2);
    settle();
    EXPECT_EQ(uploads().size(), 2u) << "both sends of day 0";

    advanceSeconds(kDay);
    // Clears the send controller's state as a pause would. The last accepted upload is a day old,
    // so the next one may go out.
    ServerSendController::getInstance()->resetAllOnPause();
    user()->addStartLevel(3);
    settle();
    ASSERT_EQ(uploads().size(), 3u);
    // The same reset again, yet the send ten seconds later is held back: the spacing after an
    // accepted upload outlives it.
    ServerSendController::getInstance()->resetAllOnPause();
    advanceSeconds(10);
    user()->addStartLevel(4);
    settle();
    EXPECT_EQ(uploads().size(), 3u) << "accepted less than 120 s before";
}

TEST_F(GTUserTest, AnAcceptedUploadMarksThePastDaysAndTheNextOneCarriesOnlyToday) {
    statisticsUser();
    acceptUploads();
    user()->setup(0);
    user()->getRecord()->days[1] = GTDataDay::create();  // never logged in
    user()->getRecord()->days[2] = GTDataDay::create("1,5,1,0,0,0,0,0,0.000,0,0,N,N,N");
    // Moves past the planted days, so days 0 to 2 are over and day 3 is the open one.
    advanceSeconds(3 * kDay);
    user()->addStartLevel(9);
    settle();
    ASSERT_FALSE(uploads().empty());
    const json11::Json first = uploads().back();
    EXPECT_EQ(first["days"].object_items().size(), 3u) << "days 0, 2 and 3; day 1 was never logged in";
    EXPECT_FALSE(first["days"].object_items().count("1"));
    // Equals the index of the current day at the time of the send.
    EXPECT_EQ(first["md"].int_value(), 3);
    EXPECT_EQ(first["v"].int_value(), 203);
    const auto& submitted = user()->getRecord()->submitted;
    // Day 1 is marked although it was not in the payload, since it is over and has nothing to
    // send. Day 3 stays 0 because it can still change.
    EXPECT_EQ((std::vector<int32_t>{submitted[0], submitted[1], submitted[2], submitted[3]}),
              (std::vector<int32_t>{1, 1, 1, 0}));

    ServerSendController::getInstance()->resetAllOnPause();
    // More than the 120 seconds that must lie between accepted uploads.
    advanceSeconds(200);
    user()->addStartLevel(10);
    settle();
    const json11::Json next = uploads().back();
    // The past days are marked by now, so the open day 3 is all that is left to send.
    EXPECT_EQ(next["days"].object_items().size(), 1u);
    EXPECT_TRUE(next["days"].object_items().count("3"));
}

TEST_F(GTUserTest, AFailedUploadChangesNoFlag) {
    statisticsUser();
    server.route(gateways::kStatistics, LoopbackRoute::answer(500, ""));
    user()->setup(0);
    // Two days are over by the time of the send, so an acceptance would have set flags 0 and 1.
    advanceSeconds(2 * kDay);
    user()->addStartLevel(1);
    settle();
    EXPECT_FALSE(uploads().empty());
    for (int32_t flag : user()->getRecord()->submitted) ASSERT_EQ(flag, 0);
}

TEST_F(GTUserTest, AReplyAfterMidnightMarksOnlyTheDaysBeforeItsSend) {
    statisticsUser();
    // The gate keeps the reply back, so the date can change between the send and its answer.
    server.route(gateways::kStatistics,
                 LoopbackRoute::answer(200, gateways::gzipBody("{\"status\": 1}")).heldBy("reply"));
    user()->setup(0);
    advanceSeconds(2 * kDay - 30);  // day 1, 23:59:30 UTC
    user()->addStartLevel(1);
    // The request must have reached the server before the clock moves, or its payload could
    // already belong to day 2.
    ASSERT_TRUE(server.waitForRequests(1));
    // From 23:59:30 to 00:00:30, so day 1 is over when the reply is let through.
    advanceSeconds(60);
    user()->shouldDisplayPlacement("Before");  // counted on day 2, without an upload
    EXPECT_EQ(user()->getCurrentDayIndex(), 2);
    server.openGate("reply");
    settle();
    const auto& submitted = user()->getRecord()->submitted;
    EXPECT_EQ(submitted[0], 1);
    // Judged by the date of the reply, day 1 would be marked as well and whatever was counted
    // after the send would never be uploaded.
    EXPECT_EQ(submitted[1], 0) << "the day of the send was still open when it was sent";
    EXPECT_EQ(uploads().size(), 1u);
}

TEST_F(GTUserTest, PlayMinutesAreNotRounded) {
    statisticsUser();
    acceptUploads();
    user()->setup(0);
    user()->getRecord()->totalPlaySeconds = 125;
    // Triggers the upload without moving the clock, so the play time is still 125 seconds.
    user()->customInt(5, 1);
    settle();
    ASSERT_FALSE(uploads().empty());
    // 125 / 60 seconds, kept as a fraction; whole-number division would give 2.
    EXPECT_DOUBLE_EQ(uploads().back()["tm"].number_value(), 2.0833333333333335);
}

TEST_F(GTUserTest, AnInstallThatIsNoStatisticsUserWritesTheMirrorButSendsNothing) {
    KestrowFile::getInstance()->setGTStatisticsUser(0);
    KestrowFile::getInstance()->saveCurTimeToFirstLaunchSec();
    acceptUploads();
    user()->setup(0);
    user()->userAlterGem(-3);
    settle();
    EXPECT_TRUE(uploads().empty());
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey("gtu2128919_r_1"), 1);
    // The mirror holds the gems spent as a positive number, so the change of -3 appears as 3.
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey("gtu2128919_r_5"), 3);
    EXPECT_TRUE(KestrowRetained::getInstance()->isIntervalSendDayFinished()) << "a report is due";
}

TEST_F(GTUserTest, TheProbeTriesFourTimesThenFails) {
    // Nothing listens on this port, so each try fails without any reply.
    settings.set("services", "statisticsHost", closedPortUrl());
    Results results;
    user()->neworkIsOk(results.callback());
    settle();
    // The first try is already over. Each round first checks that no result has come yet, then
    // runs past the 5 second delay to let one more try fail, four in all.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_TRUE(results.texts.empty()) << attempt;
        runFor(5.1);
        settle();
    }
    // The whole list is compared, so the failure must be reported exactly once and not per try.
    EXPECT_EQ(results.texts, std::vector<std::string>{"NETWORK_FAIL"});
}

// --- custom integers, as the game sets them -------------------------------------------------------

TEST_F(GTUserTest, OnlyCustomIntegersOneToFiveAreStored) {
    user()->setup(3);
    // Both neighbours of the valid range and a negative index. None may reach a stored slot, so
    // all five are checked and not just the nearest.
    for (int index : {0, 6, -1}) user()->customInt(index, 42);
    for (int index = 1; index <= 5; ++index) EXPECT_EQ(user()->getCustomInt(index), 0) << index;

    user()->customInt(1, 11);
    user()->customInt(5, 55);
    EXPECT_EQ(user()->getCustomInt(1), 11);
    EXPECT_EQ(user()->getCustomInt(5), 55);

    // A second setup() in the same process takes the new group but reads the other values from the
    // store, so 11 survives only because customInt() saved it.
    user()->setup(4);
    EXPECT_EQ(user()->getCustomInt(1), 11) << "a new setup reloads the stored record";
    EXPECT_EQ(user()->getUserGroup(), 4);
}

TEST_F(GTUserTest, AZeroValueLeavesTheCustomIntegerMapAlone) {
    user()->setup(0);
    user()->updateCustomIntDic(30000, 2);
    // Zero does not mean delete or reset here: the 2 set before stays in place.
    user()->updateCustomIntDic(30000, 0);
    EXPECT_EQ(user()->getCustomIntDic().at(30000), 2);
}

}  // namespace
