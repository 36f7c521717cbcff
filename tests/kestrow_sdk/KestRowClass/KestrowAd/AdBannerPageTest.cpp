/*
 * Runs a page with two pool banners and one bidding banner through auctions, banner changes and
 * closes. The fake network stays silent, so load answers and prices enter through AdJniHelper at
 * moments the test picks. A price leads to an auction that compares the bid per second with the
 * ready pool banner; the winner must load and be confirmed by another auction before it is shown.
 * While a bidding banner is up, the page keeps the paused pool banner to return to after the
 * close.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBannerPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestFixture.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterBanner.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdJniHelper.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPage.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdSectionReader.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"

namespace {

using ad::AdBannerPage;
using ad::AdBidder;

// Two banner pools, "p1" with b1 and "p2" with b2, and the Facebook bidding banner "fb".
constexpr const char* kSection = R"({
    "pools": {"p1": {"b1": 1}, "p2": {"b2": 1}},
    "pools_load_strategy": {"p1": {"root": "b1", "strategy": {"b1": {"platform": "admob"}}},
                            "p2": {"root": "b2", "strategy": {"b2": {"platform": "facebook"}}}},
    "bidders": {"fb": "fb"},
    "pages": {"banner": {"ctrl": {}, "pools": ["p1", "p2", "fb"]}}})";

class AdBannerPageTest : public adtest::AdTest {
protected:
    // The base SetUp comes first because the script and the registries used below rest on it. The
    // section is then read into pools and bidders, from which the single page is built.
    void SetUp() override {
        AdTest::SetUp();
        adfake::AdScript silent;
        // No load, price or close comes by itself, so a state changes when the test says so and
        // not while time runs.
        silent.answersLoad = false;
        silent.answersPrice = false;
        silent.closes = false;
        network().setDefaultScript(silent);
        const json11::Json section = parse(kSection);
        const ad::AdSection read = reader.read(section, ad::AdShowType_Banner);
        const auto entries = reader.readPages(section, read, ad::AdShowType_Banner);
        page = AdBannerPage::create();
        page->init(entries[0].name, entries[0].chain.get(), entries[0].pools, entries[0].bidders);
        // b2 pays twice as much as b1, so a test can tell the best banner from the first one.
        ad::AdWorthUtils::getInstance()->setEcpmTable({{"b1", 1.0f}, {"b2", 2.0f}});
    }
    static void loaded(const std::string& adKey) { ad::AdJniHelper::onAdLoaded(adKey); }
    static AdBidder* fb() { return bidders()->getBidder("fb"); }
    static ad::AdAdapterBanner* banner(const std::string& adKey) {
        return dynamic_cast<ad::AdAdapterBanner*>(adapters()->getAdapter(adKey));
    }
    // A price for the bidding banner, within its request.
    void bid(float price) {
        // "fb" is the only bidder, so its price completes the round and the auction has already
        // run when bid returns.
        page->startGetBiddingPrice(50);
        ad::AdJniHelper::onPriceReady("fb", price);
    }

    ad::AdSectionReader reader;
    engine::RefPtr<AdBannerPage> page;
};

TEST_F(AdBannerPageTest, ABidWinsOnlyWhenItsValuePerSecondBeatsThePoolBanner) {
    // Pool banner b1 at 1.0 over the default refresh of 50 s, level time 50 s.
    loaded("b1");
    // 1.0 / 50 = 0.02 for both sides, and the bid has to be strictly better. The next one gives
    // 1.25 / 50 = 0.025 and wins.
    bid(1.0f);
    EXPECT_EQ(page->getWinningbidder(), nullptr) << "equal values per second do not win";
    EXPECT_EQ(fb()->getState(), AdBidder::State_Lost);
    bid(1.25f);
    EXPECT_EQ(page->getWinningbidder(), fb());
    // Winning starts the load at once; the winner stays pending until that load has been answered.
    EXPECT_EQ(fb()->getState(), AdBidder::State_Loading);
    EXPECT_TRUE(page->isWinnerPending());
}

TEST_F(AdBannerPageTest, AnAuctionWhileTheWinnerLoadsClearsItAndTheNextNamesItAgainWithoutNotices) {
    bid(0.5f);
    ASSERT_EQ(page->getWinningbidder(), fb()) << "no pool banner ready: any positive bid wins";
    // The winner has not loaded yet, so a second auction takes its name away but leaves its load
    // running.
    page->onBidPriceGetOver(50);
    EXPECT_EQ(page->getWinningbidder(), nullptr);
    EXPECT_FALSE(page->isWinnerPending());
    loaded("fb");
    java.clearCalls();
    // The bidder is loaded now and its price no longer in the ready state, so it is named again
    // without a second win notice.
    page->onBidPriceGetOver(50);
    EXPECT_EQ(page->getWinningbidder(), fb());
    EXPECT_TRUE(page->getHaveWinningBidder());
    EXPECT_TRUE(java.callsTo("bidNotifyWin").empty());
    EXPECT_TRUE(java.callsTo("bidNotifyLoss").empty());
}

TEST_F(AdBannerPageTest, WithoutALevelTimeThirtySecondsCount) {
    loaded("b1");  // 1.0 / 50 = 0.02 per second
    page->startGetBiddingPrice(0);
    ad::AdJniHelper::onPriceReady("fb", 0.7f);  // 0.7 / 30 > 0.02, but 0.7 / 50 would not be
    EXPECT_EQ(page->getWinningbidder(), fb());
}

TEST_F(AdBannerPageTest, TheBannerChangesWhenTheLastPoolHasFinishedLoading) {
    // The page changes the banner by its own timer; the test does not call showBanner.
    page->preload();
    loaded("b1");
    runSeconds(0.2);
    EXPECT_EQ(page->getShownAdapter(), nullptr) << "p2 is still loading";
    loaded("b2");
    runSeconds(0.05);
    EXPECT_EQ(page->getShownAdapter(), nullptr) << "0.1 s after the last answer";
    // Now 0.15 s have passed since the last answer, beyond the wait of 0.1 s.
    runSeconds(0.1);
    EXPECT_EQ(page->getShownAdapter(), adapters()->getAdapter("b2")) << "the best-paying banner";
    EXPECT_EQ(banner("b2")->getBannerState(), ad::AdAdapterBanner::Banner_Shown);
}

TEST_F(AdBannerPageTest, ShowingTheBannerAlreadyOnScreenHidesNothing) {
    loaded("b1");
    page->showBanner();
    java.clearCalls();
    EXPECT_EQ(page->showBanner(), nullptr) << "a banner on screen is not ready";
    // A new load answer makes the banner on screen ready again. Showing it then must not hide it
    // first, since the old and the new banner are the same adapter.
    loaded("b1");
    EXPECT_EQ(page->showBanner(), adapters()->getAdapter("b1"));
    EXPECT_TRUE(java.callsTo("hideBanner").empty());
    EXPECT_EQ(java.callsTo("show").size(), 1u);
}

TEST_F(AdBannerPageTest, APausedPoolBannerComesBackWhenTheBiddingBannerCloses) {
    loaded("b1");
    page->showBanner();
    bid(5.0f);
    loaded("fb");
    // The load has to come before this auction; the other way round it would clear the winner that
    // is still loading.
    page->onBidPriceGetOver(50);
    ASSERT_TRUE(page->getHaveWinningBidder());
    // The pool banner is paused, not closed, so it stays ready and can return without a new load.
    page->showBiddingBanner();
    EXPECT_EQ(page->getShownAdapter(), adapters()->getAdapter("fb"));
    EXPECT_EQ(page->getSavedPoolAdapter(), adapters()->getAdapter("b1"));
    EXPECT_EQ(banner("b1")->getBannerState(), ad::AdAdapterBanner::Banner_Paused);
    EXPECT_NE(ad::AdTimeCountUtils::getInstance()->getFacebookShowTime(), ad::AdTimeCountUtils::kNoShow);

    page->onCloseBiddingBanner();
    EXPECT_EQ(page->getShownAdapter(), adapters()->getAdapter("b1"));
    EXPECT_EQ(page->getSavedPoolAdapter(), nullptr);
    EXPECT_EQ(ad::AdTimeCountUtils::getInstance()->getFacebookShowTime(), ad::AdTimeCountUtils::kNoShow);
}

TEST_F(AdBannerPageTest, ABetterPoolBannerTakesOverWhenTheBiddingBannerCloses) {
    loaded("b1");
    page->showBanner();
    bid(5.0f);
    loaded("fb");
    page->onBidPriceGetOver(50);
    page->showBiddingBanner();
    // Loads while the bidding banner is up. At the close 2.0 beats the 1.0 of the saved b1, so b2
    // is shown instead of the one kept for the return.
    loaded("b2");
    page->onCloseBiddingBanner();
    EXPECT_EQ(page->getShownAdapter(), adapters()->getAdapter("b2"));
    EXPECT_TRUE(log.contains("banner::更换完成重置刷新时间==: 50.00"));
}

TEST_F(AdBannerPageTest, TheReferenceKeyOfAWinningBidIsTheNearestPageKey) {
    ad::AdWorthUtils::getInstance()->setEcpmTable({{"b1", 0.5f}, {"b2", 1.5f}});
    // None of these keys has a price, so each counts as 0 and lies 2.0 away from the bid.
    EXPECT_EQ(ad::priceReferenceAdKey({"a", "b", "c"}, "fb", 2.0f), "a") << "all 0: the first is nearest";
    ad::AdWorthUtils::getInstance()->setEcpmTable({{"k05", 0.5f}, {"k15", 1.5f}, {"k25", 2.5f}});
    // k15 and k25 are both 0.5 away from 2.0, and the earlier key wins the tie.
    EXPECT_EQ(ad::priceReferenceAdKey({"k05", "k15", "k25"}, "fb", 2.0f), "k15");
    bid(2.0f);
    EXPECT_EQ(fb()->getPriceReferenceAdKey(), "b1") << "b1 (0) and b2 (0) now: the first wins";
}

TEST_F(AdBannerPageTest, AHiddenPageLoadsAndShowsNothing) {
    page->visibleHide();
    java.clearCalls();
    page->preload();
    EXPECT_TRUE(java.callsTo("preload").empty());
    // The answer still reaches the adapter while the page is hidden, so after visibleShow the
    // banner can be shown without another load.
    loaded("b1");
    EXPECT_EQ(page->showBanner(), nullptr);
    page->visibleShow();
    EXPECT_EQ(page->showBanner(), adapters()->getAdapter("b1"));
}

}  // namespace
