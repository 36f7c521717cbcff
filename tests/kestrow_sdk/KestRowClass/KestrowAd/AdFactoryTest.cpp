/*
 * Tests how a platform name and an ad format become a numeric ad type, how a load strategy fills
 * the adapter registry, and how bidders are made on top of it. Both registries are keyed by ad key
 * alone, so the first creation under a key fixes its type and later requests get the same object
 * back. The order of the createFrom and getOrCreateAdapter calls is therefore part of what is
 * tested.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"

#include <gtest/gtest.h>

#include <string>

#include "AdTestFixture.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterBanner.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterKestrow.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/PreloadStrategy.h"

namespace {

using ad::AdAdapterFactory;
using ad::AdBidderFactory;

class AdFactoryTest : public adtest::AdTest {
protected:
    // The strategy is released on return, so what the tests look up afterwards is held by the
    // adapter registry.
    void createFrom(const std::string& text, int showType) {
        engine::RefPtr<ad::PreloadStrategy> strategy = ad::PreloadStrategy::create();
        strategy->init(parse(text));
        adapters()->createAllAdaptersFromStrategy(strategy.get(), showType);
    }
};

// The first argument picks the format: 0 banner, 1 interstitial, 2 video. A pair without a type
// gives 999, and names match by exact case, so "AdMob" gives 999 where "admob" gives 400.
TEST_F(AdFactoryTest, ThePlatformTableGivesATypePerFormat) {
    struct Row {
        const char* platform;
        int banner, interstitial, video;
    };
    const Row rows[] = {
        {"kestrow", 206, 206, 206}, {"facebook", 401, 101, 301}, {"admob", 400, 100, 300},
        {"admob_open", 999, 500, 999}, {"unity", 999, 105, 305}, {"ironsource", 999, 107, 307},
        {"vungle", 999, 104, 999}, {"smaato", 405, 999, 999}, {"applovin", 406, 999, 999},
        {"AdMob", 999, 999, 999}, {"", 999, 999, 999},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(AdAdapterFactory::adTypeForPlatform(0, row.platform), row.banner) << row.platform;
        EXPECT_EQ(AdAdapterFactory::adTypeForPlatform(1, row.platform), row.interstitial) << row.platform;
        EXPECT_EQ(AdAdapterFactory::adTypeForPlatform(2, row.platform), row.video) << row.platform;
        EXPECT_EQ(AdAdapterFactory::adTypeForPlatform(999, row.platform), 999) << row.platform;
    }
    // Bidders use a table of their own: "facebook" as a banner is 403 here and 401 above. An
    // unknown platform still gets a type, 109 for "x", and an unknown format gives 0 instead of
    // 999.
    EXPECT_EQ(AdBidderFactory::adTypeForPlatform(0, "criteo"), 402);
    EXPECT_EQ(AdBidderFactory::adTypeForPlatform(0, "facebook"), 403);
    EXPECT_EQ(AdBidderFactory::adTypeForPlatform(1, "criteo"), 110);
    EXPECT_EQ(AdBidderFactory::adTypeForPlatform(1, "x"), 109);
    EXPECT_EQ(AdBidderFactory::adTypeForPlatform(2, "criteo"), 309);
    EXPECT_EQ(AdBidderFactory::adTypeForPlatform(3, "criteo"), 0);
}

TEST_F(AdFactoryTest, AStrategyMakesOneAdapterPerUnitAndTheFirstSectionDecidesItsType) {
    createFrom(R"({"root": "house", "strategy": {"house": {"platform": "kestrow"}, "shared": {"platform": "admob"},
                   "odd": {"platform": "AdMob"}}})",
               ad::AdShowType_Banner);
    // Names "shared" a second time under another format; the registered banner adapter must stay
    // as it is.
    createFrom(R"({"root": "shared", "strategy": {"shared": {"platform": "admob"}}})", ad::AdShowType_Interstitial);
    EXPECT_EQ(adapters()->getAdapter("house")->getAdType(), 206);
    EXPECT_NE(dynamic_cast<ad::AdAdapterKestrow*>(adapters()->getAdapter("house")), nullptr);
    EXPECT_EQ(adapters()->getAdapter("shared")->getAdType(), 400) << "the banner reading came first";
    EXPECT_NE(dynamic_cast<ad::AdAdapterBanner*>(adapters()->getAdapter("shared")), nullptr);
    // A platform that matches nothing still gets an adapter, with type 999.
    EXPECT_EQ(adapters()->getAdapter("odd")->getAdType(), 999);
    EXPECT_EQ(adapters()->getAdapter("missing"), nullptr);
    // The two calls belong to "shared" and "odd"; reading "shared" again adds none.
    EXPECT_EQ(java.callsTo("init").size(), 2u) << "one Java init per unit; the in-house one needs none";
    EXPECT_EQ(adapters()->getOrCreateAdapter(ad::AdType_Video_Admob, "shared", "other"), adapters()->getAdapter("shared"))
        << "a registered key keeps its adapter whatever the type asked";
}

// A banner bidder need not wrap a banner adapter: type 402 gives another adapter class, 403 gives
// AdAdapterBanner.
TEST_F(AdFactoryTest, BiddersAreMadeOncePerAdKeyOverTheAdaptersOfTheirType) {
    ad::AdBidder* criteo = bidders()->getOrCreateAdapter(ad::AdShowType_Banner, "criteo", "c-key");
    ad::AdBidder* facebook = bidders()->getOrCreateAdapter(ad::AdShowType_Banner, "fb", "f-key");
    EXPECT_EQ(criteo->getAdapter()->getAdType(), 402);
    EXPECT_EQ(dynamic_cast<ad::AdAdapterBanner*>(criteo->getAdapter()), nullptr);
    EXPECT_EQ(facebook->getAdapter()->getAdType(), 403);
    EXPECT_NE(dynamic_cast<ad::AdAdapterBanner*>(facebook->getAdapter()), nullptr);
    // Bidder and registry share one adapter object, so an event looked up by ad key changes the
    // state that the bidder sees.
    EXPECT_EQ(facebook->getAdapter(), adapters()->getAdapter("f-key"));
    EXPECT_EQ(facebook->getAdapter()->getAdId(), "f-key");

    ad::AdBidder* again = bidders()->getOrCreateAdapter(ad::AdShowType_Interstitial, "fb", "f-key");
    EXPECT_EQ(again, facebook) << "a second section shares the first section's bidder";
    EXPECT_EQ(again->getAdapter()->getAdType(), 403);
    EXPECT_EQ(bidders()->getBidder("f-key"), facebook);
    // A lookup creates nothing; an unknown key gives null.
    EXPECT_EQ(bidders()->getBidder("nothing"), nullptr);
}

}  // namespace
