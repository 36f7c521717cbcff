/*
 * Follows prop changes and purchases from the calls on GTUser to the lists that a loopback server
 * receives. Records wait in UserDefault until a reply accepts them, and unsent ones travel again
 * with the next list. A test sets the server's answer, triggers an event and lets the traffic
 * settle before it looks at the received lists or the stored records. The later tests let replies
 * arrive out of order, where a reply may touch just the records that its own list carried.
 */
#include <gtest/gtest.h>

#include "NetTest.h"
#include "ScrambledPayload.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTDataProp.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTDataPurchase.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/ServerSendController.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"

namespace {

using gtuser2::GTUser;
using testsupport::LoopbackRoute;
namespace gateways = testsupport::gateways;

// Keys of the waiting records, one list for props and one for purchases; the tests read them
// directly to see what is still unaccepted.
constexpr const char* kUnsentProps = "user_data_gt_unsendList_prop_202";
constexpr const char* kUnsentPurchases = "user_data_gt_unsendList_purchase_203";

GTUser* user() { return GTUser::getInstance(); }

struct Sent {
    std::string act;
    std::string text;  // the payload as sent, unscrambled
    json11::Json payload;
};

class GTUserPropsTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Instances left from before would hold values in memory that do not match this test's
        // fresh preferences, so they go before setup() builds the record.
        forget();
        // Makes the install part of the statistics sample; without this, prop and purchase lists
        // are neither sent nor stored.
        KestrowFile::getInstance()->setGTStatisticsUser(1);
        KestrowFile::getInstance()->saveCurTimeToFirstLaunchSec();
        user()->setup(2);
        // The per-user record was just accepted: its upload attempts stay quiet.
        ServerSendController::getInstance()->onSendSuccess(ServerSendController::SERVER_TYPE_GT_USER);
        answer("{\"status\": 1, \"data\": {\"info\": \"ok\"}}");
    }
    void TearDown() override {
        forget();
        engine::AutoreleasePool::current().clear();
        NetTest::TearDown();
    }
    // Destroys the user record's owner together with the send controller and the analytics object,
    // so neither send state nor counts leak into the next test.
    static void forget() {
        GTUser::destroyInstance();
        ServerSendController::destroyInstance();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
    }
    // Replaces the answer for requests that arrive from now on. With a gate name the reply is held
    // back until that gate is opened; without one it goes out at once.
    void answer(const std::string& text, const std::string& gate = "") {
        LoopbackRoute route = LoopbackRoute::answer(200, gateways::gzipBody(text));
        server.route(gateways::kStatistics, gate.empty() ? std::move(route) : std::move(route).heldBy(gate));
    }
    // The prop ("111") and purchase ("114") lists the server received, in order.
    std::vector<Sent> sent(const std::string& act) const {
        std::vector<Sent> found;
        const std::string head = "act=" + act + "&data=";
        for (const auto& request : server.requests()) {
            // The same address also takes other uploads, told apart by the number after "act=", so
            // both the path and the start of the query must match.
            if (request.path != gateways::kStatistics || request.query.rfind(head, 0) != 0) continue;
            // A payload that cannot be unscrambled becomes an empty text and parses to null, which
            // the checks on its records then reject.
            const std::string text =
                testing_support::unscramblePayload(request.query.substr(head.size()), 8).value_or("");
            std::string error;
            found.push_back({act, text, json11::Json::parse(text, error)});
        }
        return found;
    }
    // "ai" is a record's running number, and it identifies a record across the stored and the sent
    // lists.
    static std::vector<int> autoIndexes(const json11::Json& records) {
        std::vector<int> indexes;
        for (const auto& record : records.array_items()) indexes.push_back(record["ai"].int_value());
        return indexes;
    }
    // Gives an empty list both when the key is missing and when the stored text is empty, because
    // "" parses to null, which has no items.
    static std::vector<int> stored(const char* key) {
        std::string error;
        return autoIndexes(json11::Json::parse(engine::UserDefault::getInstance().getStringForKey(key, ""), error));
    }
    // The smallest event: one piece of one prop without parts. With a fresh counter the calls for
    // pid 1, 2 and 3 also get the auto indexes 1, 2 and 3.
    static void propEvent(int pid) { user()->updatePropNum(1, pid, 1, 0, {}, 0, 0); }
};

TEST_F(GTUserPropsTest, APropChangeSendsItsGroupAfterItsPartsAndCountsTheProps) {
    // Three pieces of prop 5 that bring along props 9 and 7. The parts are given out of order on
    // purpose: they are recorded by ascending id, so 7 gets index 1, 9 gets index 2 and the group
    // itself gets 3.
    user()->updatePropNum(3, 5, 3, 4, {{9, 2}, {7, 1}}, 11, 12);
    settle();
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(gtuser2::GTDataProp::kAutoIndexKey), 3);
    const auto lists = sent("111");
    ASSERT_EQ(lists.size(), 1u);
    const json11::Json& payload = lists[0].payload;
    EXPECT_EQ(payload["pck"].string_value(), "com.example.marlowen");
    const auto& records = payload["props"].array_items();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["pid"].int_value(), 7);
    EXPECT_EQ(records[0]["ai"].int_value(), 1) << "the first prop record ever";
    EXPECT_TRUE(records[0]["gais"].array_items().empty());
    EXPECT_EQ(records[1]["pid"].int_value(), 9);
    EXPECT_EQ(records[1]["pc"].int_value(), 2);
    EXPECT_EQ(records[2]["pid"].int_value(), 5);
    // The group names its parts by their auto indexes, not their prop ids, so the parts must be
    // numbered before it.
    EXPECT_EQ(records[2]["gais"].dump(), "[1, 2]");
    EXPECT_EQ(records[2]["pltid"].int_value(), 3);
    EXPECT_EQ(records[2]["lsl"].int_value(), 4);
    EXPECT_EQ(records[2]["ci1"].int_value(), 11);
    EXPECT_EQ(records[2]["ci2"].int_value(), 12);
    EXPECT_EQ(records[2]["randomUUID"].string_value(), KestrowFile::getInstance()->getRandomUUID());
    EXPECT_EQ(user()->getRecord()->props, (std::map<int32_t, int32_t>{{5, 3}, {7, 1}, {9, 2}}));
    EXPECT_TRUE(stored(kUnsentProps).empty()) << "accepted";
}

TEST_F(GTUserPropsTest, APurchaseCountsOnceAndSendsItsRecordWithItsProps) {
    // The level has to be set before the purchase, which copies it as the level of the first
    // payment.
    KestrowUserData::getInstance()->setCurLevel(12);
    user()->purchase(2, 40, 0.99f, 6, {{7, 5}}, 0, 0);
    settle();
    EXPECT_EQ(user()->getRecord()->firstPayLevel, 12);
    EXPECT_FLOAT_EQ(user()->getUserTotalPaySum(), 0.99f);
    EXPECT_EQ(user()->getUserTotalPayCount(), 1);
    const auto* today = user()->getRecord()->days[static_cast<size_t>(user()->getCurrentDayIndex())].get();
    EXPECT_FLOAT_EQ(today->paySum, 0.99f);
    EXPECT_EQ(today->payCount, 1);
    EXPECT_EQ(user()->getRecord()->props, (std::map<int32_t, int32_t>{{7, 5}}));

    const auto props = sent("111");
    const auto purchases = sent("114");
    ASSERT_EQ(props.size(), 1u);
    ASSERT_EQ(purchases.size(), 1u);
    const json11::Json& record = purchases[0].payload["props"][0];
    EXPECT_EQ(record["pid"].int_value(), 40);
    EXPECT_EQ(record["ai"].int_value(), 1);
    // A purchase refers to its props by their auto indexes. Purchases are numbered on their own,
    // so both the first prop and the first purchase have index 1.
    EXPECT_EQ(record["gais"].dump(), "[" + std::to_string(props[0].payload["props"][0]["ai"].int_value()) + "]");
    // The price is a float widened to double, so 0.99 is sent with the digits of the nearest
    // float. Rounding it on the way would change the payload.
    EXPECT_NE(purchases[0].text.find("\"pm\": 0.99000000953674316"), std::string::npos) << purchases[0].text;

    user()->purchase(2, 41, 1.5f, 6, {}, 0, 0);
    EXPECT_EQ(user()->getRecord()->firstPayLevel, 12) << "set once";
}

TEST_F(GTUserPropsTest, AnInstallOutsideTheSampleCountsAPurchaseButSendsNoList) {
    // Takes back the sample flag that SetUp() set. The flag is honoured at the time of the event,
    // although setup() ran while it was still 1.
    KestrowFile::getInstance()->setGTStatisticsUser(0);
    user()->purchase(2, 40, 0.99f, 6, {{7, 5}}, 0, 0);
    user()->updatePropNum(1, 5, 1, 0, {}, 0, 0);
    settle();
    EXPECT_FLOAT_EQ(user()->getUserTotalPaySum(), 0.99f);
    // Local counts do not depend on the sample: prop 5 from the change and prop 7 from the
    // purchase are both there.
    EXPECT_EQ(user()->getRecord()->props, (std::map<int32_t, int32_t>{{5, 1}, {7, 5}}));
    EXPECT_TRUE(sent("111").empty());
    EXPECT_TRUE(sent("114").empty());
    EXPECT_TRUE(stored(kUnsentProps).empty());
    EXPECT_TRUE(stored(kUnsentPurchases).empty());
}

TEST_F(GTUserPropsTest, AFailedListGoesAgainBeforeTheNewRecordsUntilAccepted) {
    // An HTTP success whose body says status 0 is a refusal, so the record stays stored.
    answer("{\"status\": 0}");
    propEvent(1);
    settle();
    EXPECT_EQ(stored(kUnsentProps), std::vector<int>{1});
    // Status 1 alone is not acceptance: with "timeout" as the info the records must be kept too.
    answer("{\"status\": 1, \"data\": {\"info\": \"timeout\"}}");
    propEvent(2);
    settle();
    EXPECT_EQ(stored(kUnsentProps), (std::vector<int>{1, 2})) << "a timeout keeps them";
    answer("{\"status\": 1, \"data\": {\"info\": \"ok\"}}");
    propEvent(3);
    settle();
    // The third list carries the two waiting records ahead of the new one, so the server receives
    // them in the order they were made.
    EXPECT_EQ(autoIndexes(sent("111").back().payload["props"]), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(stored(kUnsentProps).empty());
    // The fallback "x" would show up if the key were missing; getting "" proves that the emptied
    // list was written.
    EXPECT_EQ(engine::UserDefault::getInstance().getStringForKey(kUnsentProps, "x"), "");
}

// The first list's request fails at the transport and is tried again 5 s later, so its reply
// comes after the second list's.
TEST_F(GTUserPropsTest, AnEarlySuccessAnsweredAfterALaterFailureKeepsTheLaterRecords) {
    // Status 500 fails the request itself, which schedules another try, unlike a 200 with status
    // 0, which is a final reply.
    server.route(gateways::kStatistics, LoopbackRoute::answer(500, ""));
    propEvent(1);
    settle();
    answer("{\"status\": 0}");
    propEvent(2);
    settle();
    // The second list held records 1 and 2 and was refused, so both wait, while the first list
    // with record 1 is still due for its retry.
    EXPECT_EQ(stored(kUnsentProps), (std::vector<int>{1, 2}));
    answer("{\"status\": 1, \"data\": {\"info\": \"ok\"}}");
    // Just past the retry delay of 5 seconds. The first list now succeeds and may remove record 1
    // alone; clearing the whole store would lose record 2.
    runFor(5.1);
    ASSERT_EQ(sent("111").size(), 3u) << "the first list's second try";
    EXPECT_EQ(stored(kUnsentProps), std::vector<int>{2});
}

TEST_F(GTUserPropsTest, ALateFailurePutsBackNothingAlreadyAccepted) {
    server.route(gateways::kStatistics, LoopbackRoute::answer(500, ""));
    propEvent(1);
    settle();
    // The second list carries record 1 along with record 2, so this success settles both before
    // the first list is tried again.
    answer("{\"status\": 1, \"data\": {\"info\": \"ok\"}}");
    propEvent(2);
    settle();
    EXPECT_TRUE(stored(kUnsentProps).empty());
    // The refusal now reaches a list whose record is already accepted. Storing it again would send
    // record 1 another time.
    answer("{\"status\": 0}");
    runFor(5.1);
    ASSERT_EQ(sent("111").size(), 3u);
    EXPECT_TRUE(stored(kUnsentProps).empty()) << "record 1 was accepted with the second list";
}

TEST_F(GTUserPropsTest, ARecordReadsBackFromItsJson) {
    gtuser2::GTDataPurchase* made = gtuser2::GTDataPurchase::create(1, 2, 0.5f, {4, 5}, 6, 7, 8, 9, 600, 1000);
    ASSERT_NE(made, nullptr);
    gtuser2::GTDataPurchase* read = gtuser2::GTDataPurchase::create(made->toJson().dump());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->toJson().dump(), made->toJson().dump());
    // The 600 passed in comes out as 10, a sixtieth, and stays 10 after the round trip instead of
    // being divided again.
    EXPECT_EQ(read->fields.ptm, 10);
    // Text cut off in the middle gives no record at all rather than one with default fields.
    EXPECT_EQ(gtuser2::GTDataProp::create("{\"pid\":"), nullptr);
}

}  // namespace
