/*
 * Checks how the whole per-user record is created, written as JSON to UserDefault under one key,
 * and loaded again. Days are stored under their index as day strings, with the submit flags,
 * totals, props and custom integers beside them. load() builds a record from whatever the store
 * holds at that moment, so a test can plant text with store() first, and damaged members fall back
 * without taking the rest along.
 */
#include "kestrow_sdk/KestRowClass/Statistics/GTDataUser.h"

#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/DeviceIdUtils.h"

namespace {

using gtuser2::GTDataDay;
using gtuser2::GTDataUser;

class GTDataUserTest : public testsupport::ServiceTest {
protected:
    void TearDown() override {
        // Days and records come autoreleased, so the pool is emptied while the services of the
        // base fixture are still up.
        engine::AutoreleasePool::current().clear();
        ServiceTest::TearDown();
    }

    // The RefPtr keeps the autoreleased record alive for as long as the test uses it.
    static engine::RefPtr<GTDataUser> load() { return engine::RefPtr<GTDataUser>(GTDataUser::create()); }
    static void store(const std::string& text) {
        engine::UserDefault::getInstance().setStringForKey(GTDataUser::kStoreKey, text);
    }
    static json11::Json parsed(const std::string& text) {
        std::string error;
        return json11::Json::parse(text, error);
    }
};

TEST_F(GTDataUserTest, AFreshInstallStartsARecordNow) {
    const auto user = load();
    // The clock is in milliseconds and the record in whole seconds, hence the division by 1000.
    EXPECT_EQ(user->firstLoginTime, static_cast<int32_t>(kStartMilliseconds / 1000));
    EXPECT_EQ(user->randomUUID, KestrowFile::getInstance()->getRandomUUID());
    for (const auto& day : user->days) EXPECT_FALSE(day);

    user->days[0] = GTDataDay::create();
    user->days[0]->loginGame();
    // Uses are the third piece of the day string, which is why the text below starts with "1,0,1".
    user->days[0]->uses = 1;
    user->totalUseCount = 1;
    const json11::Json record = parsed(user->toJsonString());
    EXPECT_EQ(record["0"].string_value(), "1,0,1,0,0,0,0,0,0.000,0,0,N,N,N");
    // A day that does not exist gets no member at all, unlike a day that exists but was never
    // logged in, which is written as "".
    EXPECT_FALSE(record.object_items().count("1"));
    // The flags are written for the full range of days, one "0" per day joined by commas, however
    // few days exist.
    std::string zeros = "0";
    for (int i = 1; i < GTDataUser::kDayCount; ++i) zeros += ",0";
    EXPECT_EQ(record["submit"].string_value(), zeros);
    EXPECT_EQ(record["totalUseCount"].int_value(), 1);
    EXPECT_EQ(record["firstLoginTime"].int_value(), user->firstLoginTime);
}

TEST_F(GTDataUserTest, TheStoredRecordReadsBackWhole) {
    auto user = load();
    user->days[0] = GTDataDay::create("1,95,1,2,1,0,0,1,0.000,0,0,7*1*20|8*4*15,Before*3*3*2*1*1,N");
    user->days[5] = GTDataDay::create();
    user->days[5]->loginGame();
    user->days[7] = GTDataDay::create();  // never logged in: stored empty, read back as no day
    user->submitted[0] = 1;
    user->totalPlaySeconds = 125;
    user->totalPay = 0.99f;
    user->customInts = {1, 2, 3, 4, 5};
    user->dbg = "its";
    user->props = {{7, 1}, {9, 2}};
    user->customIntDic[30000] = 2;
    const std::string text = user->toJsonString();
    ASSERT_TRUE(parsed(text).object_items().count("7")) << "a day not logged in is written empty";
    EXPECT_EQ(parsed(text)["7"].string_value(), "");
    store(text);

    // Set after the record was stored, so finding it in the loaded record shows that the id does
    // not come from the stored text.
    KestrowFile::getInstance()->setDeviceId("device-now");
    const auto again = load();
    EXPECT_EQ(again->days[0]->toJsonString(), user->days[0]->toJsonString());
    EXPECT_TRUE(again->days[5]->loggedIn);
    EXPECT_FALSE(again->days[7]);
    EXPECT_EQ(again->submitted[0], 1);
    EXPECT_EQ(again->submitted[1], 0);
    EXPECT_EQ(again->totalPlaySeconds, 125);
    EXPECT_FLOAT_EQ(again->totalPay, 0.99f);
    EXPECT_EQ(again->customInts, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(again->props, (std::map<int32_t, int32_t>{{7, 1}, {9, 2}}));
    EXPECT_EQ(again->customIntDic.at(30000), 2);
    EXPECT_EQ(again->deviceId, "device-now") << "the ids are taken afresh at every load";
    EXPECT_EQ(again->firstLoginTime, user->firstLoginTime);
    const std::string written = again->toJsonString();
    EXPECT_FALSE(parsed(written).object_items().count("7")) << "the empty day is gone";
    store(written);
    // Once the empty day has dropped out, loading and writing must reproduce the text exactly;
    // otherwise the record would change with each start.
    EXPECT_EQ(load()->toJsonString(), written);
}

TEST_F(GTDataUserTest, TheCustomIntegerMapAlwaysHoldsTheAdWorthKeys) {
    const auto user = load();
    // The text is built before the map is looked at, because the keys must be in the map itself
    // and not merely in the output.
    const std::string text = user->getCustomIntsString();
    for (int key = 18; key <= 41; ++key) EXPECT_EQ(user->customIntDic.count(key), 1u) << key;
    // Keys come in ascending order as "key:value|", and an ad worth key nobody has set reads 0.
    EXPECT_EQ(text.rfind("18:0|19:0|", 0), 0u) << text;
}

TEST_F(GTDataUserTest, DamagedStoredDataFallsBackPieceByPiece) {
    store("not json");
    EXPECT_EQ(load()->firstLoginTime, static_cast<int32_t>(kStartMilliseconds / 1000)) << "a fresh record";

    // One flag already stands in the string and the loop adds 728, giving 729, one fewer than the
    // 730 days. A list of the wrong length is discarded whole, since its flags could not be
    // matched to days.
    std::string flags = "1";
    for (int i = 1; i < 729; ++i) flags += ",1";
    store(json11::Json(json11::Json::object{{"submit", flags},
                                            {"firstLoginTime", 5},
                                            {"props", "5:3|bad||7:1|5:9"},
                                            {"3", 17}})
              .dump());
    const auto user = load();
    for (int32_t flag : user->submitted) ASSERT_EQ(flag, 0) << "729 flags reset every flag";
    // "bad" and the empty item are skipped, and of the two entries for prop 5 the first wins, so
    // 5:9 has no effect.
    EXPECT_EQ(user->props, (std::map<int32_t, int32_t>{{5, 3}, {7, 1}}));
    EXPECT_FALSE(user->days[3]) << "a day member that is not a string";
    // Keeping the stored time shows that the damaged members did not cause a fresh record.
    EXPECT_EQ(user->firstLoginTime, 5);
}

}  // namespace
