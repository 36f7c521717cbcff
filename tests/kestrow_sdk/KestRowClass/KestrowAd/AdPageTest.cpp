/*
 * Tests a page, the unit that joins a check chain, pools of ordinary ads and bidders. Ads become
 * ready and bids get their prices only through AdJniHelper calls, since the fake network is
 * silent. An auction compares the priced bids with the ready pool ads, sends win and loss notices
 * and starts loading the winner. Showing then picks from what is loaded, after the chain has
 * agreed.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestFixture.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdJniHelper.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdSectionReader.h"

namespace {

using ad::AdBidder;
using ad::AdPage;

// Records the callbacks of both listener kinds in one list, so order and kind can be compared at
// once. "closed:none" marks a close that came with a null adapter.
struct Heard : ad::AdIntersitialShowListener, ad::AdVideoShowListener {
    std::vector<std::string> events;
    void onIntersitialAdShowFailed(const std::string& message) override { events.push_back("failed:" + message); }
    void onVideoAdRewardCanceled(ad::AdAdapter*) override { events.push_back("canceled"); }
    void onVideoAdClosed(ad::AdAdapter* adapter) override { events.push_back(adapter ? "closed" : "closed:none"); }
};

// Two pools, "p1" with a2 and a15 and "p2" with a1, and two bidders A and B of the interstitials.
constexpr const char* kSection = R"({
    "pools": {"p1": {"a2": 1, "a15": 1}, "p2": {"a1": 1}},
    "pools_load_strategy": {
        "p1": {"root": "a2", "strategy": {"a2": {"platform": "admob", "suc": 1, "suc_next": "a15", "fail": 1,
                                                "fail_next": "a15"}, "a15": {"platform": "unity"}}},
        "p2": {"root": "a1", "strategy": {"a1": {"platform": "admob"}}}},
    "bidders": {"A": "bidA", "B": "bidB"},
    "pages": {"Before": {"ctrl": {}, "pools": ["p1", "A", "B", "nothing"]},
              "Gated": {"ctrl": {"level": 50}, "pools": ["p1"]},
              "Video1": {"ctrl": {}, "pools": ["p1", "p2"]}}})";

class AdPageTest : public adtest::AdTest {
protected:
    // The whole section is read as interstitials, the page named Video1 included. The map's
    // references keep the pages alive after the reader's entries are gone. The prices set at the
    // end, 2.0 for a2, 1.5 for a15 and 1.0 for a1, are what the bids are measured against.
    void SetUp() override {
        AdTest::SetUp();
        // With a gap of 0 the empty ctrl of the pages passes, so a refusal in these tests comes
        // from something else.
        ad::AdUtils::shared()->setShowGap(0);
        adfake::AdScript silent;
        silent.answersLoad = false;
        silent.answersPrice = false;
        network().setDefaultScript(silent);
        const json11::Json section = parse(kSection);
        const ad::AdSection read = reader.read(section, ad::AdShowType_Interstitial);
        for (const auto& entry : reader.readPages(section, read, ad::AdShowType_Interstitial)) {
            engine::RefPtr<AdPage> page = AdPage::create();
            page->init(entry.name, entry.chain.get(), entry.pools, entry.bidders);
            pages[entry.name] = page;
        }
        ad::AdWorthUtils::getInstance()->setEcpmTable({{"a2", 2.0f}, {"a15", 1.5f}, {"a1", 1.0f}});
    }
    static void loaded(const std::string& adKey) { ad::AdJniHelper::onAdLoaded(adKey); }
    static AdBidder* bidder(const std::string& adKey) { return bidders()->getBidder(adKey); }
    static void price(const std::string& adKey, float value) { ad::AdJniHelper::onPriceReady(adKey, value); }

    ad::AdSectionReader reader;
    std::map<std::string, engine::RefPtr<AdPage>> pages;
};

// One list in the page names both pools and bidders, and "nothing" is neither. Keys are sorted as
// text within a pool, so "a15" precedes "a2", but pools follow one another: "a1" from p2 comes
// last.
TEST_F(AdPageTest, ThePagesNameTheirPoolsAndBiddersAndSkipUnknownNames) {
    AdPage* before = pages.at("Before").get();
    EXPECT_EQ(before->getPools().size(), 1u);
    EXPECT_EQ(before->getBidders().size(), 2u);
    EXPECT_EQ(before->getAdKeys(), (std::vector<std::string>{"a15", "a2"}));
    EXPECT_EQ(pages.at("Video1")->getAdKeys(), (std::vector<std::string>{"a15", "a2", "a1"}));
}

// The best ready pool ad is a2 at 2.0. Bid A at 2.5 beats it and wins; B at 1.8 gets a loss
// notice.
TEST_F(AdPageTest, TheHighestBidAboveTheReadyPoolAdsWinsAndTheRestLose) {
    loaded("a2");
    loaded("a15");
    price("bidA", 2.5f);
    price("bidB", 1.8f);
    pages.at("Before")->_doAuction();
    EXPECT_EQ(bidder("bidA")->getState(), AdBidder::State_Loading) << "won, then loading its ad";
    EXPECT_EQ(bidder("bidB")->getState(), AdBidder::State_Lost);
    EXPECT_EQ(java.callsTo("bidNotifyWin").size(), 1u);
    EXPECT_EQ(java.callsTo("bidNotifyLoss").size(), 1u);
}

// A bid must be strictly higher than the pool: 2.0 against 2.0 loses.
TEST_F(AdPageTest, ABidEqualToTheBestPoolAdLoses) {
    loaded("a2");
    price("bidA", 2.0f);
    pages.at("Before")->_doAuction();
    EXPECT_EQ(bidder("bidA")->getState(), AdBidder::State_Lost);
}

// B at 2.8 wins although A stands at 3.0, because A is already loaded and takes no part; B has
// only a2's 2.0 to beat. The show then compares what is loaded and takes A.
TEST_F(AdPageTest, ALoadedWinnerIsPassedOverInTheAuctionButShownFirst) {
    loaded("a2");
    price("bidA", 3.0f);
    // Brings A by hand through the win, the load request and the load answer, the same steps an
    // auction starts.
    bidder("bidA")->notifyWin();
    bidder("bidA")->preloadAd();
    loaded("bidA");
    ASSERT_EQ(bidder("bidA")->getState(), AdBidder::State_Loaded);
    price("bidB", 2.8f);
    pages.at("Before")->_doAuction();
    EXPECT_EQ(bidder("bidB")->getState(), AdBidder::State_Loading);
    EXPECT_EQ(bidder("bidA")->getState(), AdBidder::State_Loaded);
    java.clearCalls();
    Heard heard;
    pages.at("Before")->showInterstitial(&heard);
    ASSERT_EQ(java.callsTo("show").size(), 1u);
    EXPECT_EQ(java.callsTo("show")[0].arguments[0].asText(), "bidA");
}

TEST_F(AdPageTest, NoAuctionWhileAPoolIsLoadingAndItsEndRunsOne) {
    price("bidA", 2.5f);
    AdPage* before = pages.at("Before").get();
    // The strategy goes on from a2 to a15 after a success, so both must answer before the run ends
    // and the waiting auction can start.
    before->preload(nullptr);  // a2 is asked; the run waits for its answer
    EXPECT_FALSE(before->_isAuctionPrepareReady());
    price("bidA", 2.5f);
    EXPECT_EQ(bidder("bidA")->getState(), AdBidder::State_PriceReady) << "the auction waited";
    loaded("a2");
    loaded("a15");
    EXPECT_EQ(bidder("bidA")->getState(), AdBidder::State_Loading) << "the end of the run ran it";
}

TEST_F(AdPageTest, TheReferenceKeyIsTheNearestPriceAndOnlyANearerOneReplaces) {
    ad::AdWorthUtils::getInstance()->setEcpmTable({{"k1", 1.0f}, {"k2", 2.0f}, {"k3", 3.0f}});
    // k2 and k3 are both 0.5 away from 2.5; the earlier one stays because a later key must be
    // strictly nearer. An empty list falls back to the bidder's own key.
    EXPECT_EQ(ad::priceReferenceAdKey({"k1", "k2", "k3"}, "own", 2.5f), "k2");
    EXPECT_EQ(ad::priceReferenceAdKey({}, "own", 2.5f), "own");
    // The table above lacks the pool's keys, so their prices are set again before the auction. At
    // 2.1, a2 is 0.1 away and a15 is 0.6.
    ad::AdWorthUtils::getInstance()->setEcpmTable({{"a2", 2.0f}, {"a15", 1.5f}});
    loaded("a2");
    price("bidA", 2.1f);
    pages.at("Before")->_doAuction();
    EXPECT_EQ(bidder("bidA")->getPriceReferenceAdKey(), "a2");
}

// A page can report ready and still refuse. The refusal reaches an interstitial listener as a
// failure with a message and a video listener as a canceled reward, not as a close.
TEST_F(AdPageTest, ReadinessIgnoresTheChainAndAShowThenFailsAtOnce) {
    loaded("a2");
    Heard heard;
    AdPage* gated = pages.at("Gated").get();
    EXPECT_TRUE(gated->isReady());
    gated->showInterstitial(&heard);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"failed:不满足展示条件"}));
    gated->showVideo(&heard);
    EXPECT_EQ(heard.events.back(), "canceled");
    java.clearCalls();
    gated->preload(nullptr);
    EXPECT_TRUE(java.callsTo("preload").empty()) << "the chain refuses the load";
}

// With the chain passed but nothing loaded, a video ends with a close and a null adapter, so a
// listener must expect null there.
TEST_F(AdPageTest, WithoutAReadyAdTheShowReportsIt) {
    Heard heard;
    pages.at("Before")->showInterstitial(&heard);
    pages.at("Video1")->showVideo(&heard);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"failed:no ready adapter", "closed:none"}));
    pages.at("Before")->showInterstitial(nullptr);  // no listener: nothing to tell
}

// The pool is put together without the reader, so no adapter exists under its key; readiness must
// treat the failed lookup as not ready.
TEST_F(AdPageTest, APoolItemWithoutAnAdapterIsNotReady) {
    engine::RefPtr<ad::AdPool> pool = ad::AdPool::create("orphan");
    pool->addItem(ad::AdPoolItem::create("no-adapter", "orphan", 5));
    engine::RefPtr<AdPage> page = AdPage::create();
    page->init("Orphan", ad::AdCheckChain::create(), {{"orphan", pool}});
    EXPECT_FALSE(page->isReady());
    page->preload(nullptr);  // a pool without a strategy has no preloader
}

TEST_F(AdPageTest, ANonResumePageWithAnAppOpenPoolWarnsAndStillLoads) {
    const json11::Json section = parse(R"({"pools": {"admob_open": {"open": 1}},
        "pools_load_strategy": {"admob_open": {"root": "open", "strategy": {"open": {"platform": "admob_open"}}}},
        "pages": {"After": {"ctrl": {}, "pools": ["admob_open"]}}})");
    const ad::AdSection read = reader.read(section, ad::AdShowType_Interstitial);
    const auto entries = reader.readPages(section, read, ad::AdShowType_Interstitial);
    engine::RefPtr<AdPage> page = AdPage::create();
    page->init(entries[0].name, entries[0].chain.get(), entries[0].pools, entries[0].bidders);
    java.clearCalls();
    page->preload(nullptr);
    // The failed assertion is only logged, and the load goes on to Java.
    EXPECT_TRUE(log.contains("Assert failed: admob openads page (After) error"));
    EXPECT_EQ(java.callsTo("preload").size(), 1u);
}

// Nothing is compared here; the test passes if the late answers for a2, a15 and bidA find no trace
// of the page.
TEST_F(AdPageTest, APageDroppedWhileItsPoolsLoadIsNotCalledBack) {
    pages.at("Before")->preload(nullptr);
    pages.clear();
    // One frame passes between dropping the pages and the first late answer.
    runSeconds(1.0 / 60);
    loaded("a2");
    loaded("a15");
    price("bidA", 1.0f);  // the sanitizer build catches a call into the dropped page
}

}  // namespace
