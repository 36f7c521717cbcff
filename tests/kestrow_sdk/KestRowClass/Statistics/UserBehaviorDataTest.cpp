/*
 * Checks which player reports reach a loopback server and what they contain: 501 for the user, 502
 * for time outside levels and 503 for a level. A test prepares the stored player state, calls the
 * sender, lets the network settle and then reads the received queries back into JSON. The
 * statistics, level and switch state live in singletons, so the fixture resets them and turns the
 * reporting switch on before a test.
 */
#include "kestrow_sdk/KestRowClass/Statistics/UserBehaviorData.h"

#include <gtest/gtest.h>

#include "NetTest.h"
#include "ScrambledPayload.h"
#include "engine/base/Log.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

namespace {

using testsupport::LoopbackRoute;
namespace gateways = testsupport::gateways;

UserBehaviorData* behavior() { return UserBehaviorData::getInstance(); }

class UserBehaviorDataTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        UserBehaviorData::destroyInstance();
        KestrowLevelStatistics::getInstance()->reset();
        KestrowSdk::getInstance()->setIsUserBehaviorData(true);
        // The answer with status 1 counts as acceptance, which matters to the second-day test:
        // later user reports then leave out the device details.
        server.route(gateways::kOther, LoopbackRoute::answer(200, "{\"status\": 1}"));
    }
    void TearDown() override {
        UserBehaviorData::destroyInstance();
        KestrowLevelStatistics::getInstance()->reset();
        NetTest::TearDown();
    }
    // The reports of the action ("501", "502", "503") the server received, unscrambled.
    std::vector<json11::Json> reports(const std::string& act) const {
        std::vector<json11::Json> found;
        const std::string head = "act=" + act + "&data=";
        const std::string tail = "&test=1";
        for (const auto& request : server.requests()) {
            const std::string& query = request.query;
            // Searching backwards from position 0 can match just at the start, so this is a prefix
            // test.
            if (request.path != gateways::kOther || query.rfind(head, 0) != 0) continue;
            // The length is tested first because the subtractions here and below are unsigned and
            // would wrap. For action 501 the head has 13 characters and the tail 7, so a query
            // under 20 is skipped.
            if (query.size() < head.size() + tail.size() ||
                query.compare(query.size() - tail.size(), tail.size(), tail) != 0)
                continue;
            std::string error;
            const std::string payload = query.substr(head.size(), query.size() - head.size() - tail.size());
            // A payload that cannot be unscrambled becomes a null JSON value. It still counts as a
            // report, but checks on its fields fail.
            found.push_back(json11::Json::parse(testing_support::unscramblePayload(payload, 8).value_or(""), error));
        }
        return found;
    }
    // A level entered now, as the hub enters it.
    static void enterLevel(int level) {
        // Both values are needed for a level report: the current level and the second it was
        // entered. An enter time of -1 stands for being outside a level.
        KestrowUserData::getInstance()->setCurLevel(level);
        KestrowLevelStatistics::getInstance()->setCurEnterLevelTimeSec(
            static_cast<int32_t>(engine::Clock::wallSeconds()));
    }
};

TEST_F(UserBehaviorDataTest, WithTheSwitchOffNothingIsBuiltButTheCountersChange) {
    KestrowSdk::getInstance()->setIsUserBehaviorData(false);
    // Logging is turned on so that the missing log lines prove that no report was built, and not
    // merely that the log was quiet.
    KestrowTool::SetLogMode(true);
    engine::CapturingLog log;
    enterLevel(2);
    behavior()->sendUserInfo();
    behavior()->sendGameOutInfo(true);
    behavior()->sendPlayLevelInfo();
    KestrowSdk::getInstance()->levelShootStart();
    KestrowSdk::getInstance()->levelShootStart();
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(log.contains("UserBehaviorData"));
    // The move counter belongs to the game state and not to the reports, so it advances with the
    // switch off. The second-day flag, in contrast, stays at -2.
    EXPECT_EQ(behavior()->getCurShootStepNum(), 2);
    EXPECT_EQ(KestrowFile::getInstance()->getIs2DayLoginUser(), -2);
}

// Covers the first level past the limit, 11, both as highest and as current level, and then a low
// current level with no enter time.
TEST_F(UserBehaviorDataTest, APlayerPastLevelTenAndReportsOutsideALevelStaySilent) {
    KestrowFile::getInstance()->setMaxLevel(11);
    behavior()->sendGameOutInfo(true);
    behavior()->sendGameOutInfo(false);
    enterLevel(11);
    behavior()->sendPlayLevelInfo();
    KestrowUserData::getInstance()->setCurLevel(3);
    KestrowLevelStatistics::getInstance()->setCurEnterLevelTimeSec(-1);
    behavior()->sendPlayLevelInfo();
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
}

// Level 10 is still inside the limit. The first call is refused because no start-up report, the
// one with true, has gone out yet; after it, one call of either sort makes the two 502 reports.
TEST_F(UserBehaviorDataTest, APlayerUpToLevelTenReportsOutOfAndInLevels) {
    KestrowFile::getInstance()->setMaxLevel(10);
    behavior()->sendGameOutInfo(false);
    settle();
    EXPECT_EQ(server.requestCount(), 0u) << "not before the start-up report";
    behavior()->sendGameOutInfo(true);
    behavior()->sendGameOutInfo(false);
    enterLevel(10);
    behavior()->sendPlayLevelInfo();
    settle();
    EXPECT_EQ(reports("502").size(), 2u);
    ASSERT_EQ(reports("503").size(), 1u);
    EXPECT_EQ(reports("503")[0]["lvId"].int_value(), 10);
    // No move was made in this level, so the part before the @ is empty and the counters after it
    // are zero.
    EXPECT_EQ(reports("503")[0]["lvInfo"].string_value(), "@0,0,0,0,0");
}

// The launch is one minute before midnight and the second report one minute after it. Just 120
// seconds have passed, yet the flag turns to 1 because the UTC day counts and not a span of 24
// hours. The flag is the last character of usInfo; a 0 is reported but not stored, so the stored
// value stays at -2 until the next day.
TEST_F(UserBehaviorDataTest, TheSecondDayFlagIsStoredOnlyFromTheNextUtcDay) {
    const int64_t firstLaunch = kStartMilliseconds / 1000 + 86400 - 60;  // 23:59 UTC
    engine::Clock::setMillisecondsSinceEpoch(firstLaunch * 1000);
    KestrowFile::getInstance()->setFirstLaunchSec(static_cast<int>(firstLaunch));
    behavior()->sendUserInfo();
    settle();
    ASSERT_EQ(reports("501").size(), 1u);
    EXPECT_EQ(reports("501")[0]["usInfo"].string_value().back(), '0');
    EXPECT_EQ(KestrowFile::getInstance()->getIs2DayLoginUser(), -2);

    advanceSeconds(120);  // 00:01 the next day
    behavior()->sendUserInfo();
    // The first answer must have arrived before the second report is built, hence the settle after
    // each send.
    settle();
    ASSERT_EQ(reports("501").size(), 2u);
    EXPECT_EQ(reports("501")[1]["usInfo"].string_value().back(), '1');
    EXPECT_EQ(KestrowFile::getInstance()->getIs2DayLoginUser(), 1);
    EXPECT_TRUE(reports("501")[0]["deviceInfo"].is_string());
    EXPECT_FALSE(reports("501")[1].object_items().count("deviceInfo")) << "the first report was accepted";
}

TEST_F(UserBehaviorDataTest, MoveRecordsJoinInTheLevelRecord) {
    KestrowUserData::getInstance()->setCurLevel(4);
    KestrowSdk* sdk = KestrowSdk::getInstance();
    sdk->levelStart(4);
    sdk->levelShootStart();
    sdk->levelShootEnd();
    sdk->levelShootStart();
    behavior()->addCurMoveTimeMsecString(120);
    behavior()->addCurMoveTimeMsecString(80);
    // The two points give the corners of the touched area: the smallest x and y come from
    // different points, and fractions are cut off, so (30.7, 400.2) and (90.0, 200.9) become
    // 30,200 and 90,400.
    behavior()->setCurAreaVec2(engine::Vec2(30.7f, 400.2f));
    behavior()->setCurAreaVec2(engine::Vec2(90.0f, 200.9f));
    behavior()->addCurClickSwapNum();
    sdk->levelShootEnd();
    const int playCount = KestrowUserData::getInstance()->getPlayNumForLevel(4);
    EXPECT_EQ(playCount, 1);
    // The first move had no input, so its area still shows the starting values, 10000 for the
    // minimum and 0 for the maximum. The second starts at "2,0", lists its times 120 and 80, and
    // after the @ has its area and one swap.
    EXPECT_EQ(behavior()->getLevelInfoForShootStep(4, playCount),
              "1,0,@10000,10000,0,0,0,0,0,0,0,2,0,120,80@30,200,90,400,1,0,0,0,0@");
    // The minimum starts high so that the first point of the next move replaces it.
    EXPECT_EQ(behavior()->getCurAreaMinVec2().x, 10000.0f) << "reset after the move";
}

}  // namespace
