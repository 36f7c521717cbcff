/*
 * Checks when the controller lets a report of a given kind go out, depending on the days since the
 * first launch and the seconds since the last successful send. Tests set the first launch, record
 * a send with onSendSuccess(), move the clock and ask isSendCheckOk() just before and just after a
 * limit. The controller and the ad helper are singletons holding state, so the fixture destroys
 * both before and after a test.
 */
#include "kestrow_sdk/KestRowClass/Statistics/ServerSendController.h"

#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

namespace {

using Kind = ServerSendController::SERVER_TYPE;

constexpr int kDay = 86400;

class ServerSendControllerTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ServerSendController::destroyInstance();
        ad::AdUtils::destroyInstance();
    }
    void TearDown() override {
        ServerSendController::destroyInstance();
        ad::AdUtils::destroyInstance();
        ServiceTest::TearDown();
    }

    // The install was first launched `ago` seconds before now; a fresh controller.
    ServerSendController* launchedAgo(int ago) {
        KestrowFile::getInstance()->setFirstLaunchSec(KestrowTool::getCurTimeSec() - ago);
        // The new controller knows of no earlier send, so a loop can call this once for a case and
        // start afresh.
        ServerSendController::destroyInstance();
        return ServerSendController::getInstance();
    }
    static bool allowed(Kind kind = ServerSendController::SERVER_TYPE_GT_USER) {
        return ServerSendController::getInstance()->isSendCheckOk(kind);
    }
};

TEST_F(ServerSendControllerTest, TheFirstCheckOfEachKindPasses) {
    for (int daysAgo : {0, 1, 5}) {
        // The extra 700 seconds keep even the zero-day case out of the free first ten minutes, so
        // it is the lack of an earlier send that lets the check pass.
        launchedAgo(daysAgo * kDay + 700);
        EXPECT_TRUE(allowed(ServerSendController::SERVER_TYPE_RETAINED)) << daysAgo;
        EXPECT_TRUE(allowed(ServerSendController::SERVER_TYPE_GT_USER)) << daysAgo;
    }
}

// Seconds since launch: sends at 0 and 599; checks pass at 1 and 600, fail at 601 and 899, and
// pass again at 900. The free window includes second 600, and after it more than 300 seconds must
// have gone by since the send, so 899 - 599 = 300 is still refused.
TEST_F(ServerSendControllerTest, OnTheFirstDayTheFirstTenMinutesAreFree) {
    // The test clock starts at midnight UTC: the launch is on today's day number.
    ServerSendController* controller = launchedAgo(0);
    controller->onSendSuccess(ServerSendController::SERVER_TYPE_GT_USER);
    advanceSeconds(1);
    EXPECT_TRUE(allowed());
    advanceSeconds(598);
    controller->onSendSuccess(ServerSendController::SERVER_TYPE_GT_USER);
    advanceSeconds(1);
    EXPECT_TRUE(allowed()) << "600 s after the first launch, 1 s after a send";
    advanceSeconds(1);
    EXPECT_FALSE(allowed()) << "601 s after the first launch, 2 s after a send";
    advanceSeconds(298);
    EXPECT_FALSE(allowed()) << "300 s after the send";
    advanceSeconds(1);
    EXPECT_TRUE(allowed());
}

TEST_F(ServerSendControllerTest, TheRuleTightensWithTheDays) {
    struct Row {
        int daysAfterFirst;
        int refusedAt;
    };
    // One day after the launch the wait is 300 seconds, from the second day on it is 600; the row
    // for day 9 shows that it does not grow further. The limit itself is refused and one second
    // more is allowed.
    for (const Row& row : {Row{1, 300}, Row{2, 600}, Row{9, 600}}) {
        SCOPED_TRACE(row.daysAfterFirst);
        ServerSendController* controller = launchedAgo(row.daysAfterFirst * kDay);
        controller->onSendSuccess(ServerSendController::SERVER_TYPE_RETAINED);
        advanceSeconds(row.refusedAt);
        EXPECT_FALSE(allowed(ServerSendController::SERVER_TYPE_RETAINED));
        advanceSeconds(1);
        EXPECT_TRUE(allowed(ServerSendController::SERVER_TYPE_RETAINED));
    }
}

TEST_F(ServerSendControllerTest, ABackgroundWithoutAFullScreenAdClearsBothKinds) {
    ServerSendController* controller = launchedAgo(3 * kDay);
    controller->onSendSuccess(ServerSendController::SERVER_TYPE_RETAINED);
    controller->onSendSuccess(ServerSendController::SERVER_TYPE_GT_USER);
    // A pause while an ad covers the screen is not the player leaving, so the send times stay and
    // both kinds are still refused. Once no ad is showing, the same call forgets both.
    ad::AdUtils::shared()->setAdShowing(true);
    controller->resetAllOnPause();
    EXPECT_FALSE(allowed(ServerSendController::SERVER_TYPE_RETAINED));
    EXPECT_FALSE(allowed(ServerSendController::SERVER_TYPE_GT_USER));
    ad::AdUtils::shared()->setAdShowing(false);
    controller->resetAllOnPause();
    EXPECT_TRUE(allowed(ServerSendController::SERVER_TYPE_RETAINED));
    EXPECT_TRUE(allowed(ServerSendController::SERVER_TYPE_GT_USER));
}

TEST_F(ServerSendControllerTest, AClockSetBackWaitsForTheSpanAgain) {
    ServerSendController* controller = ServerSendController::getInstance();
    const int first = 1000 * kDay;
    // This overload takes the last send as its first argument and the current second as its last.
    // Here the clock stands 50 seconds before the send; that negative span is refused, and the
    // full 600 seconds count from the recorded send.
    EXPECT_FALSE(controller->isSendCheckOk(first + 3 * kDay, first, 1000, first + 3 * kDay - 50));
    EXPECT_FALSE(controller->isSendCheckOk(first + 3 * kDay, first, 1000, first + 3 * kDay + 600));
    EXPECT_TRUE(controller->isSendCheckOk(first + 3 * kDay, first, 1000, first + 3 * kDay + 601));
    // Before the first day: the day-after rule.
    EXPECT_FALSE(controller->isSendCheckOk(first - kDay, first, 1000, first - kDay + 300));
    // A negative day difference does not count as the free first day: 300 seconds are refused and
    // 301 pass.
    EXPECT_TRUE(controller->isSendCheckOk(first - kDay, first, 1000, first - kDay + 301));
}

// A send of one kind must not start the wait of the other.
TEST_F(ServerSendControllerTest, TheKindsAreIndependent) {
    ServerSendController* controller = launchedAgo(4 * kDay);
    controller->onSendSuccess(ServerSendController::SERVER_TYPE_RETAINED);
    EXPECT_FALSE(allowed(ServerSendController::SERVER_TYPE_RETAINED));
    EXPECT_TRUE(allowed(ServerSendController::SERVER_TYPE_GT_USER));
}

}  // namespace
