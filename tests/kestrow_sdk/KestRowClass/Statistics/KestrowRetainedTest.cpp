/*
 * Checks login counting, foreground time, the return bitmap and the reports sent to the retention
 * gateway. Action 303 fetches the server date, 304 is the full report, which carries that date,
 * and 305 is the daily report about the last login day. Tests move the clock by hand, call the
 * singleton, wait with settle() and read the recorded requests. Destroying the instance and
 * calling init() again stands for an app restart, so whatever survives it must have been stored.
 */
#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetTest.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/ServerSendController.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

using testsupport::LoopbackRoute;
namespace gateways = testsupport::gateways;

constexpr int kDay = 86400;

KestrowRetained* retained() { return KestrowRetained::getInstance(); }
KestrowPlatform* prefs() { return KestrowPlatform::getInstance(); }

class KestrowRetainedTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        forget();
        KestrowFile::getInstance()->saveCurTimeToFirstLaunchSec();
        KestrowFile::getInstance()->saveFirstVersionCode();
        // Days are whole days since the epoch, so they change at midnight UTC and not a day after
        // installation.
        installDay = static_cast<int>(engine::Clock::wallSeconds() / kDay);
        // One answer serves all the actions on this path: status 1 accepts a report, and data is
        // the server date that a 303 request asks for.
        server.route(gateways::kRemain, LoopbackRoute::answer(200, R"({"status": 1, "data": 1772000000})"));
    }
    void TearDown() override {
        forget();
        NetTest::TearDown();
    }
    static void forget() {
        KestrowRetained::destroyInstance();
        ServerSendController::destroyInstance();
        adsource::AdSourceUtils::destroyInstance();
        gtuser2::GTUser::destroyInstance();
    }
    static void setClock(int64_t seconds) { engine::Clock::setMillisecondsSinceEpoch(seconds * 1000); }
    static int64_t now() { return engine::Clock::wallSeconds(); }

    // Picks requests by action from wherever it travels: a POST has it in the body, as the full
    // report does, and a GET has it in the query, as the date request and daily report do.
    std::vector<testsupport::RecordedRequest> requests(const std::string& act) const {
        std::vector<testsupport::RecordedRequest> found;
        for (const auto& request : server.requests()) {
            const std::string& text = request.method == "POST" ? request.body : request.query;
            if (request.path == gateways::kRemain && text.rfind("act=" + act, 0) == 0) found.push_back(request);
        }
        return found;
    }
    // The "i" array of a report: the JSON between "data=[" and "]&test=1", percent-decoded.
    static json11::Json values(const std::string& text) {
        // The 6 is the length of "data=[", so the slice starts just after the bracket. The text
        // must hold both markers, as the 304 and 305 reports do; a 303 request does not.
        const size_t start = text.find("data=[") + 6;
        const size_t end = text.rfind("]&test=1");
        std::string error;
        return json11::Json::parse(UrlEncodeHelper::url_decode(text.substr(start, end - start)), error)["i"];
    }

    // Supplies the server date directly, so a test's reports need not wait for a 303 round trip.
    static void putDate() { retained()->putServerLoginDate(1772000000); }

    int installDay = 0;
};

TEST_F(KestrowRetainedTest, AFirstRunCountsOneLoginAndSendsTheFullReportFromTheServerDate) {
    retained()->init();
    EXPECT_EQ(retained()->getClientLoginDay(), installDay);
    retained()->applicationOnResume();
    // Checked before settle(), so on the first run the last login day is set locally, without
    // waiting for a server reply.
    EXPECT_EQ(retained()->getLastLoginDay(), installDay) << "today becomes the last login day";
    EXPECT_EQ(retained()->getLoginNumForDay(installDay), 1);
    settle();
    ASSERT_EQ(requests("303").size(), 1u) << "the server date first";
    EXPECT_EQ(requests("303")[0].query, "act=303&data=1&test=1");
    EXPECT_EQ(retained()->getServerLoginDate(), 1772000000);
    // The full report needs the server date, so it goes out only after the 303 reply; the second
    // settle() gives it time to arrive.
    settle();
    const auto reports = requests("304");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].method, "POST");
    const json11::Json report = values(reports[0].body);
    ASSERT_EQ(report.array_items().size(), 76u);
    EXPECT_EQ(report[0].string_value(), KestrowFile::getInstance()->getRandomUUID());
    EXPECT_EQ(report[1].number_value(), 1772000000.0);
    EXPECT_EQ(report[12].int_value(), 120);
    EXPECT_EQ(report[75].int_value(), 1) << "the user group";
    // Read this method by its result: true means the report is still due, false that it has been
    // delivered for today.
    EXPECT_FALSE(retained()->isIntervalSendDayFinished()) << "accepted: not due again today";
    EXPECT_TRUE(retained()->isSendDeviceInfoFinished());
    EXPECT_TRUE(requests("305").empty()) << "no daily report on the first day";
}

TEST_F(KestrowRetainedTest, TheJavaSidesOwnValuesAreImportedOnce) {
    const std::string today = std::to_string(installDay);
    prefs()->setIntForKey("ReturnFirstVersionCode", 90);
    prefs()->setIntForKey("ReturnClientLoginDay2", installDay - 3);
    prefs()->setIntForKey("ReturnUseTime_" + today, 30);
    // The import looks back over 400 days counting today, that is 0 to 399 days ago, so the entry
    // 400 days old is left behind.
    prefs()->setIntForKey("ReturnLoginDay_" + std::to_string(installDay - 399), 2);
    prefs()->setIntForKey("ReturnLoginDay_" + std::to_string(installDay - 400), 5);
    retained()->init();
    EXPECT_EQ(retained()->getFirstVersionCode(), 90);
    EXPECT_EQ(retained()->getClientLoginDay(), installDay - 3);
    EXPECT_EQ(retained()->getCurIntervalLoginDay(), 3);
    EXPECT_EQ(retained()->getUseSecForDay(installDay), 30);
    EXPECT_EQ(retained()->getLoginNumForDay(installDay - 399), 2);
    EXPECT_EQ(retained()->getLoginNumForDay(installDay - 400), 0) << "400 days back at most";
    EXPECT_TRUE(prefs()->getBoolForKey("c999_ifod"));
    retained()->addLoginNumForDay(installDay);
    // Changes the source value after the import. If the restarted instance imported again, the day
    // would show 99 and not 30.
    prefs()->setIntForKey("ReturnUseTime_" + today, 99);
    KestrowRetained::destroyInstance();
    retained()->init();
    EXPECT_EQ(retained()->getUseSecForDay(installDay), 30) << "not imported a second time";
}

TEST_F(KestrowRetainedTest, LoginsAndForegroundSeconds) {
    retained()->init();
    retained()->enterGame();
    // The steps on the first day add up to 50 + 120 + 121 = 291 s, so the starting clock must be
    // more than that before midnight UTC for them to stay on installDay.
    setClock(now() + 50);
    retained()->exitGame();
    EXPECT_EQ(retained()->getUseSecForDay(installDay), 50);
    setClock(now() + 120);
    retained()->enterGame();
    EXPECT_EQ(retained()->getLoginNumForDay(installDay), 1) << "back within 120 s";
    retained()->exitGame();
    EXPECT_EQ(retained()->getUseSecForDay(installDay), 50) << "a span of 0 s";
    // A gap of 120 s after leaving still belongs to the same login; 121 s is the first that counts
    // as a new one.
    setClock(now() + 121);
    retained()->enterGame();
    EXPECT_EQ(retained()->getLoginNumForDay(installDay), 2);
    // A span of 86400 s is dropped entirely, not cut down to a limit, so a clock jump does not
    // inflate the use time.
    setClock(now() + kDay);
    retained()->exitGame();
    EXPECT_EQ(retained()->getUseSecForDay(installDay + 1), 0) << "a span of a whole day";

    // The span covers midnight, 100 s before and 50 s after. It is not split: all 150 s go to the
    // later day.
    setClock(static_cast<int64_t>(installDay + 3) * kDay - 100);
    retained()->enterGame();
    setClock(static_cast<int64_t>(installDay + 3) * kDay + 50);
    retained()->exitGame();
    EXPECT_EQ(retained()->getUseSecForDay(installDay + 3), 150) << "credited to the day of the exit";
    EXPECT_EQ(retained()->getUseSecForDay(installDay + 2), 0);

    KestrowRetained::destroyInstance();
    retained()->init();
    EXPECT_EQ(retained()->getLoginNumForDay(installDay), 2) << "the maps are stored";
    EXPECT_EQ(retained()->getUseSecForDay(installDay + 3), 150);
}

TEST_F(KestrowRetainedTest, TheReturnBitmap) {
    retained()->init();
    for (int day : {1, 2, 5}) {
        setClock(static_cast<int64_t>(installDay + day) * kDay + 10);
        retained()->createReturnArray();
    }
    // Day n after installation sets bit n - 1, so days 1, 2 and 5 give 1 + 2 + 16 = 19.
    EXPECT_EQ(retained()->getReturnArray()[0], 0b10011);
    EXPECT_EQ(prefs()->getIntForKey("ReturnIntervalLoginDay2", 0), 5);
    // Ten words of 32 bits cover 320 days, and day 400 is held at that limit. Day 320 is bit 319,
    // which is word 319 / 32 = 9 and bit 31, the sign bit, hence the negative number in the stored
    // text. The second call shows that marking again changes nothing.
    setClock(static_cast<int64_t>(installDay + 400) * kDay);
    retained()->createReturnArray();
    retained()->createReturnArray();
    EXPECT_EQ(retained()->getLastMarkedDay(), 320);
    EXPECT_LT(retained()->getReturnArray()[9], 0) << "bit 31 of word 9";
    const std::string stored = prefs()->getStringForKey("ZELReturnArray");
    EXPECT_EQ(stored, "19,0,0,0,0,0,0,0,0,-2147483648");
    setClock(static_cast<int64_t>(installDay + 500) * kDay);
    retained()->createReturnArray();
    EXPECT_EQ(prefs()->getStringForKey("ZELReturnArray"), stored) << "later days mark nothing";
}

TEST_F(KestrowRetainedTest, TheNetworkEventSendsWithoutMarkingTheDay) {
    retained()->init();
    putDate();
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    std::string message = "0";
    // Listeners get a pointer to the string itself, so it must outlive the dispatch.
    dispatcher->dispatchCustomEvent("NetworkOnChange", &message);
    settle();
    EXPECT_TRUE(requests("304").empty()) << "a message other than 1";
    message = "1";
    dispatcher->dispatchCustomEvent("NetworkOnChange", &message);
    settle();
    EXPECT_EQ(requests("304").size(), 1u);
    EXPECT_TRUE(retained()->isIntervalSendDayFinished()) << "still due";
    // Unlike the network event, this one also marks the day once its report is accepted, so the
    // report is no longer due.
    dispatcher->dispatchCustomEvent("resetSendDayAndhandSendRequest", nullptr);
    settle();
    EXPECT_EQ(requests("304").size(), 2u);
    EXPECT_FALSE(retained()->isIntervalSendDayFinished());
}

TEST_F(KestrowRetainedTest, TheDailyReportDescribesTheLastLoginDay) {
    retained()->init();
    putDate();
    retained()->enterGame();
    setClock(now() + 600);
    retained()->exitGame();
    // The next login comes four days later, and the report it triggers puts the new day first but
    // takes the 600 s and the single login from installDay.
    setClock(now() + 4 * kDay);
    retained()->enterGame();
    settle();
    const auto daily = requests("305");
    ASSERT_EQ(daily.size(), 1u);
    const json11::Json report = values(daily[0].query);
    EXPECT_EQ(report[0].int_value(), installDay + 4);
    EXPECT_EQ(report[1].number_value(), 1772000000.0);
    EXPECT_EQ(report[2].int_value(), 600);
    EXPECT_EQ(report[3].int_value(), 1);
    EXPECT_EQ(retained()->getLastLoginDay(), installDay + 4) << "accepted";
}

TEST_F(KestrowRetainedTest, ARefusedDailyReportKeepsTheLastLoginDay) {
    server.route(gateways::kRemain, LoopbackRoute::answer(200, R"({"status": 0})"));
    retained()->init();
    putDate();
    retained()->enterGame();
    // The mark must move only on acceptance. If it advanced with the refused report, the figures
    // of installDay would never be sent again.
    setClock(now() + kDay);
    retained()->enterGame();
    settle();
    EXPECT_EQ(requests("305").size(), 1u);
    EXPECT_EQ(retained()->getLastLoginDay(), installDay) << "the next day sends about it again";
}

TEST_F(KestrowRetainedTest, AnEmptyDeviceIdIsNotMarkedAsDelivered) {
    retained()->init();
    retained()->setGroup1_10(7);
    EXPECT_EQ(retained()->getGroup1_10(), 7);
    putDate();
    retained()->sendRequest(true);
    settle();
    EXPECT_EQ(values(requests("304").at(0).body)[75].int_value(), 7) << "the user group";
    // The report is accepted with an empty id, so only the id stays open for a later report while
    // the other device values count as delivered.
    EXPECT_EQ(values(requests("304").at(0).body)[20].string_value(), "");
    EXPECT_FALSE(retained()->isSendGoogleIdFinished());
    EXPECT_TRUE(retained()->isSendDeviceInfoFinished());
}

TEST_F(KestrowRetainedTest, LevelTypeAndSparesMakeTheReportDue) {
    retained()->init();
    retained()->setLevelType(24);
    // Marks the report as delivered, so the checks below show which later change makes it due
    // again: setting 24 once more does not, 25 does.
    retained()->setSendDay();
    retained()->setLevelType(24);
    EXPECT_FALSE(retained()->isIntervalSendDayFinished()) << "the same level type";
    retained()->setLevelType(25);
    EXPECT_TRUE(retained()->isIntervalSendDayFinished());
    retained()->setSendDay();
    retained()->setIntSpare(3, 7);
    retained()->setStringSpare(1, "x");
    EXPECT_TRUE(retained()->isIntervalSendDayFinished());
    EXPECT_EQ(prefs()->getStringForKey("ZELIntSpare"), "0,0,0,7,0");
    // Integers are stored as comma-separated text, but strings as a JSON array, which keeps a
    // value holding a comma or a quote in one piece.
    EXPECT_EQ(prefs()->getStringForKey("ZELStringSpare"), R"(["", "x", "", ""])");
    KestrowRetained::destroyInstance();
    retained()->init();
    EXPECT_EQ(retained()->getIntSpare(3), 7);
    // There are five integer places, 0 to 4, so index 5 is out of range and reads as -1, whereas
    // an unset place reads as 0.
    EXPECT_EQ(retained()->getIntSpare(5), -1);
    EXPECT_EQ(retained()->getLevelType(), 25);
}

}  // namespace
