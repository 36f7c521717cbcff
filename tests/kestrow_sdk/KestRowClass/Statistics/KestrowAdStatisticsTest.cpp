/*
 * Exercises the counting and reporting of ad page shows, and the ad VIP report, against a loopback
 * server that records what it receives. The fixture starts each test with a new singleton, a first
 * launch time of now and accepting gateways. A test then calls the singleton, lets the traffic
 * finish with settle(), and compares the server's queries with the counters and marks kept in
 * KestrowFile. Shows have an effect only after setOpenAdPositionShowAdStatistics() has been
 * called.
 */
#include "kestrow_sdk/KestRowClass/Statistics/KestrowAdStatistics.h"

#include <gtest/gtest.h>

#include "NetTest.h"
#include "ScrambledPayload.h"
#include "json/Json.h"

namespace {

using testsupport::LoopbackRoute;
namespace gateways = testsupport::gateways;
using strings = std::vector<std::string>;

constexpr int kMinutesPerDay = 1440;

KestrowAdStatistics* statistics() { return KestrowAdStatistics::getInstance(); }

class KestrowAdStatisticsTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // An instance left over from an earlier test could still be enabled, and the disabled case
        // would then count its show.
        KestrowAdStatistics::destroyInstance();
        KestrowFile::getInstance()->saveCurTimeToFirstLaunchMin();
        server.route(gateways::kAdPosition, LoopbackRoute::answer(200, "1"));
        server.route(gateways::kAdPositionDay, LoopbackRoute::answer(200, "1"));
        server.route(gateways::kOther, LoopbackRoute::answer(200, "{\"status\": 1}"));
    }
    void TearDown() override {
        KestrowAdStatistics::destroyInstance();
        NetTest::TearDown();
    }
    // The queries the server received on the path, in order.
    strings queries(const char* path) const {
        strings found;
        for (const auto& request : server.requests())
            if (request.path == path) found.push_back(request.query);
        return found;
    }
    void show(const std::string& page) {
        statistics()->sendAdPositionShow(page);
        settle();
    }
    // Moves the clock to the given day, where day 1 starts at the first launch minute and not at
    // midnight: toDay(4) adds 3 * 1440 = 4320 minutes. The int64_t operands matter, since minutes
    // since the epoch times 60000 do not fit in an int.
    static void toDay(int day) {
        const int firstMinute = KestrowFile::getInstance()->getFirstLaunchMin();
        engine::Clock::setMillisecondsSinceEpoch((int64_t{firstMinute} + int64_t{day - 1} * kMinutesPerDay) * 60000);
    }
};

TEST_F(KestrowAdStatisticsTest, WhileDisabledShowsChangeNothing) {
    show("Before");
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(KestrowFile::getInstance()->getAdShowForDay(1), 0);
    EXPECT_EQ(KestrowFile::getInstance()->getLastSendAdShowDay(), 0);
}

TEST_F(KestrowAdStatisticsTest, ShowsCountPerPageAndPerDayAndEarlierDaysSettleOneAtATime) {
    statistics()->setOpenAdPositionShowAdStatistics();
    show("Before");
    show("Before");
    show("After Level");
    KestrowFile* file = KestrowFile::getInstance();
    EXPECT_EQ(file->getAdShowForDay(1), 3);
    EXPECT_EQ(file->getLastSendAdShowDay(), 1);
    EXPECT_TRUE(queries(gateways::kAdPositionDay).empty()) << "no per-day report on the first day";
    EXPECT_EQ(queries(gateways::kAdPosition),
              (strings{"packname=com.example.marlowen&pos=Before_1", "packname=com.example.marlowen&pos=Before_2",
                       "packname=com.example.marlowen&pos=After+Level_1"}));

    // Days 2 and 3 pass without a show, so the first show of day 4 finds day 1 as the last settled
    // day and reports its 3 shows.
    toDay(4);
    server.route(gateways::kAdPositionDay, LoopbackRoute::answer(200, "0"));
    show("Before");
    EXPECT_EQ(file->getLastSendAdShowDay(), 1) << "a reply other than \"1\" leaves the mark";
    server.route(gateways::kAdPositionDay, LoopbackRoute::answer(200, "1"));
    show("Before");
    // Both queries are the same because the refused report is repeated in full by the next show.
    EXPECT_EQ(queries(gateways::kAdPositionDay),
              (strings{"packname=com.example.marlowen&times=3&spareDay=1",
                       "packname=com.example.marlowen&times=3&spareDay=1"}));
    EXPECT_EQ(file->getLastSendAdShowDay(), 4);
    EXPECT_EQ(file->getAdShowForDay(4), 2);
    show("Before");
    EXPECT_EQ(queries(gateways::kAdPositionDay).size(), 2u) << "day 4 is settled";
    // The number after the page name runs on across days: "Before" had 2 shows on day 1 and 3 on
    // day 4, which gives 5.
    EXPECT_EQ(queries(gateways::kAdPosition).back(), "packname=com.example.marlowen&pos=Before_5");
}

TEST_F(KestrowAdStatisticsTest, TheAdVipReportNeedsTenClicksAndGoesUntilAccepted) {
    KestrowFile* file = KestrowFile::getInstance();
    file->setDeviceId("device-7");
    for (int i = 0; i < 9; ++i) file->addTotalInterstitialAdClickNum();
    statistics()->sendAdVipUser();
    settle();
    EXPECT_EQ(server.requestCount(), 0u);

    // The tenth click reaches the threshold, but the refusal leaves the sent flag unset, so the
    // next call reports again. Once accepted, a further call sends nothing, which is why two
    // requests are expected from three calls.
    file->addTotalInterstitialAdClickNum();
    server.route(gateways::kOther, LoopbackRoute::answer(200, "{\"status\": 0}"));
    statistics()->sendAdVipUser();
    settle();
    EXPECT_FALSE(file->getAdVipUserSend());
    server.route(gateways::kOther, LoopbackRoute::answer(200, "{\"status\": 1}"));
    statistics()->sendAdVipUser();
    settle();
    EXPECT_TRUE(file->getAdVipUserSend());
    statistics()->sendAdVipUser();
    settle();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    const std::string head = "act=301&data=";
    ASSERT_EQ(requests[1].query.rfind(head, 0), 0u);
    std::string error;
    // A payload that cannot be unscrambled becomes an empty string and parses to a null Json, so
    // the checks below fail instead of dereferencing an empty optional.
    const json11::Json report = json11::Json::parse(
        testing_support::unscramblePayload(requests[1].query.substr(head.size()), 8).value_or(""), error);
    EXPECT_EQ(report["pn"].string_value(), "com.example.marlowen");
    EXPECT_EQ(report["gghm"].string_value(), "device-7");
}

}  // namespace
