#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/assets/UserDefault.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthEventUtils.h"

namespace {

using ad::AdWorthDataUtils;

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

class AdWorthDataUtilsTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        forget();
    }
    void TearDown() override {
        forget();
        ServiceTest::TearDown();
    }
    static void forget() {
        AdWorthDataUtils::destroyInstance();
        ad::AdWorthEventUtils::destroyInstance();
        UnityEventManager::destroyInstance();
    }

    static AdWorthDataUtils* worth() { return AdWorthDataUtils::getInstance(); }
    static json11::Json stored(const char* key) {
        std::string error;
        json11::Json json = json11::Json::parse(store().getStringForKey(key, "missing"), error);
        EXPECT_TRUE(error.empty()) << key << ": " << error;
        return json;
    }
};

TEST_F(AdWorthDataUtilsTest, AFreshInstallAnswersZeroEverywhere) {
    EXPECT_EQ(worth()->getUserTotalAdWorth(), 0.0f);
    EXPECT_EQ(worth()->getUserTotalAdShow(), 0);
    EXPECT_EQ(worth()->getUserTotalAdWorthForAdKey("admob_inter_1"), 0.0f);
    EXPECT_EQ(worth()->getUserTotalAdShowForKey("admob_inter_1"), 0);
}

TEST_F(AdWorthDataUtilsTest, ShowsAddUpPerKeyAndInTotalAndAreStored) {
    worth()->addUserTotalAdWorthForAdType("b_key", 1.5f);
    worth()->addUserTotalAdWorthForAdType("b_key", 2.0f);
    worth()->addUserTotalAdWorthForAdType("a_key", 0.25f);

    EXPECT_EQ(worth()->getUserTotalAdWorthForAdKey("b_key"), 3.5f);
    EXPECT_EQ(worth()->getUserTotalAdShowForKey("b_key"), 2);
    EXPECT_EQ(worth()->getUserTotalAdWorthForAdKey("a_key"), 0.25f);
    EXPECT_EQ(worth()->getUserTotalAdShowForKey("a_key"), 1);
    EXPECT_EQ(worth()->getUserTotalAdWorth(), 3.75f);
    EXPECT_EQ(worth()->getUserTotalAdShow(), 3);

    const json11::Json worthByKey = stored(AdWorthDataUtils::kWorthByKeyKey);
    EXPECT_EQ(worthByKey, json11::Json(json11::Json::object{{"a_key", 0.25}, {"b_key", 3.5}}));
    const std::string text = store().getStringForKey(AdWorthDataUtils::kWorthByKeyKey);
    EXPECT_LT(text.find("a_key"), text.find("b_key"));
    EXPECT_EQ(stored(AdWorthDataUtils::kShowsByKeyKey), json11::Json(json11::Json::object{{"a_key", 1}, {"b_key", 2}}));
    EXPECT_EQ(store().getFloatForKey(AdWorthDataUtils::kTotalWorthKey, -1.0f), 3.75f);
    EXPECT_EQ(store().getIntegerForKey(AdWorthDataUtils::kTotalShowsKey, -1), 3);

    // A new process reads all four values back.
    restart();
    EXPECT_EQ(worth()->getUserTotalAdWorth(), 3.75f);
    EXPECT_EQ(worth()->getUserTotalAdShow(), 3);
    EXPECT_EQ(worth()->getUserTotalAdWorthForAdKey("b_key"), 3.5f);
    EXPECT_EQ(worth()->getUserTotalAdShowForKey("a_key"), 1);
}

TEST_F(AdWorthDataUtilsTest, AShowPassesItsWorthOnAtItsPlaceAmongTheWrites) {
    std::vector<std::string> steps;
    std::vector<int> showsSeenByTheMilestones;
    worth()->setStepRecorder([&](const char* step) {
        steps.push_back(step);
        if (steps.back() == "AdWorthEventUtils::AddUserOldTotalAdWorthNum") {
            showsSeenByTheMilestones.push_back(worth()->getUserTotalAdShow());
        }
    });
    worth()->addUserTotalAdWorthForAdType("key", 0.05f);
    // The worth is passed on before the show is counted; the interstitial check comes after.
    EXPECT_EQ(showsSeenByTheMilestones, std::vector<int>{0});
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "adwdu_213_adType", "adwdu_213_total", "AdWorthEventUtils::AddUserOldTotalAdWorthNum",
                         "UnityEventManager::UnityPurchaseEventCountEcpm", "adwdu_213_adType_adShow",
                         "adwdu_213_total_adShow", "AdWorthEventUtils::countAdshowNumForEvent"}));
    EXPECT_EQ(ad::AdWorthEventUtils::getInstance()->getUserOldTotalAdWorth3(), 0.05f);
    EXPECT_EQ(store().getFloatForKey(UnityEventManager::kPurchaseSumKey, -1.0f), 0.05f);

    // A show worth nothing is still counted and still passed on.
    steps.clear();
    worth()->addUserTotalAdWorthForAdType("key", 0.0f);
    EXPECT_EQ(steps.size(), 7u);
    EXPECT_EQ(worth()->getUserTotalAdShowForKey("key"), 2);
    EXPECT_EQ(worth()->getUserTotalAdShow(), 2);
    EXPECT_EQ(worth()->getUserTotalAdWorthForAdKey("key"), 0.05f);
    EXPECT_EQ(worth()->getUserTotalAdWorth(), 0.05f);
    EXPECT_EQ(ad::AdWorthEventUtils::getInstance()->getUserOldTotalAdWorth3(), 0.05f);
}

TEST_F(AdWorthDataUtilsTest, ADamagedPerKeyTextStartsEmptyWhileTheTotalsCarryOn) {
    store().setStringForKey(AdWorthDataUtils::kWorthByKeyKey, R"({"old_key": 4.0)");
    store().setFloatForKey(AdWorthDataUtils::kTotalWorthKey, 9.0f);
    store().setStringForKey(AdWorthDataUtils::kShowsByKeyKey, R"({"old_key": 3})");
    store().setIntegerForKey(AdWorthDataUtils::kTotalShowsKey, 3);

    EXPECT_EQ(worth()->getUserTotalAdWorthForAdKey("old_key"), 0.0f);
    EXPECT_EQ(worth()->getUserTotalAdShowForKey("old_key"), 3);
    EXPECT_EQ(worth()->getUserTotalAdWorth(), 9.0f);

    worth()->addUserTotalAdWorthForAdType("new_key", 1.0f);
    EXPECT_EQ(stored(AdWorthDataUtils::kWorthByKeyKey), json11::Json(json11::Json::object{{"new_key", 1.0}}));
    EXPECT_EQ(worth()->getUserTotalAdWorth(), 10.0f);
    EXPECT_EQ(worth()->getUserTotalAdShow(), 4);
}

TEST_F(AdWorthDataUtilsTest, StoredValuesOfTheWrongKindReadAsZero) {
    store().setStringForKey(AdWorthDataUtils::kWorthByKeyKey, R"({"a": "text", "b": 2.5})");
    store().setStringForKey(AdWorthDataUtils::kShowsByKeyKey, R"({"a": 7.9, "b": null})");
    EXPECT_EQ(worth()->getUserTotalAdWorthForAdKey("a"), 0.0f);
    EXPECT_EQ(worth()->getUserTotalAdWorthForAdKey("b"), 2.5f);
    EXPECT_EQ(worth()->getUserTotalAdShowForKey("a"), 7);
    EXPECT_EQ(worth()->getUserTotalAdShowForKey("b"), 0);

    AdWorthDataUtils::destroyInstance();
    store().setStringForKey(AdWorthDataUtils::kWorthByKeyKey, "[1, 2]");
    EXPECT_EQ(worth()->getUserTotalAdWorthForAdKey("b"), 0.0f);
}

}  // namespace
