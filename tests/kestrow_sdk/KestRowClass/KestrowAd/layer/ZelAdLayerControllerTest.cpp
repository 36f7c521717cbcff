#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelAdLayerController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "InHouseLayerFixture.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/ui/ControlButton.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterKestrow.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowTableViewLayer.h"

namespace {

using inhousetest::InHouseLayerTest;

struct HeardShow : ad::AdPreloadListener, ad::AdIntersitialShowListener {
    std::vector<std::string> events;
    void onLoadSuccess(ad::AdAdapter*) override { events.push_back("loaded"); }
    void onLoadFail(ad::AdAdapter*) override { events.push_back("load failed"); }
    void onIntersitialAdShown(ad::AdAdapter*) override { events.push_back("shown"); }
    void onIntersitialAdClosed(ad::AdAdapter*) override { events.push_back("closed"); }
    void onIntersitialAdShowFailed(const std::string&) override { events.push_back("show failed"); }
    long count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
};

class ZelAdLayerControllerTest : public InHouseLayerTest {
protected:
    ad::AdAdapterKestrow* inHouseAdapter(const std::string& adKey, const std::string& placementId) {
        return dynamic_cast<ad::AdAdapterKestrow*>(
            adapters()->getOrCreateAdapter(ad::AdType_Native_Kestrow, adKey, placementId));
    }
    static bool searchPathsHold(const std::string& dir) {
        for (const std::string& path : engine::FileUtils::getInstance().getSearchPaths()) {
            if (path == dir || path == dir + "/") return true;
        }
        return false;
    }
    static void pressCloseAndFinish() {
        onScreen()->getCloseButton()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        runSeconds(0.5);
    }
    static bool hasFrame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
    }
    static size_t audioCalls(const std::string& operation, const std::string& file) {
        size_t calls = 0;
        for (const auto& call : engine::AudioEngine::callsOf(operation)) calls += call.file == file ? 1 : 0;
        return calls;
    }
};

TEST_F(ZelAdLayerControllerTest, OpeningTheSameAdTwiceReloadsItsResourcesAndShowsAFreshLayerWithAFreshImpression) {
    storeAds("271", {"ad1"});
    KestrowIconAdController::getInstance()->init("271");
    KestrowIconAdController::getInstance()->getNextIconPath();
    layers()->openIconAdLayer();
    runSeconds(1.0 / 60);
    EXPECT_EQ(onScreen(), nullptr) << "the layer opens 0.1 s later";
    runSeconds(0.1);
    engine::RefPtr<ZelInterstitialAdLayer> first(onScreen());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), scene);
    EXPECT_EQ(first->getLocalZOrder(), ZelInterstitialAdLayer::kZOrder);
    const std::string dir = writable() + "ad1";
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths().front().rfind(dir, 0), 0u) << "the creative first";
    EXPECT_TRUE(hasFrame("ad1_frame.png"));
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(dir + "/ad1_sheet.png"), nullptr);
    EXPECT_EQ(audioCalls("preload", "ad1_tap.mp3"), 1u);
    EXPECT_EQ(layers()->getOpenSource(), "mapIcon");
    EXPECT_EQ(delegate.opened, 1);
    EXPECT_FALSE(ad::AdUtils::shared()->banner->isVisible()) << "no banner while the ad is up";

    EXPECT_TRUE(testsupport::waitForNetwork());  // the first impression arrives before the second is sent
    layers()->openIconAdLayer();
    EXPECT_FALSE(hasFrame("ad1_frame.png")) << "the resources of the ad shown before are unloaded";
    EXPECT_EQ(audioCalls("uncache", "ad1_tap.mp3"), 1u);
    runSeconds(0.1);
    ASSERT_NE(onScreen(), nullptr);
    EXPECT_NE(onScreen(), first.get());
    EXPECT_EQ(first->getParent(), nullptr) << "the old layer left the scene";
    EXPECT_TRUE(hasFrame("ad1_frame.png"));
    EXPECT_EQ(audioCalls("preload", "ad1_tap.mp3"), 2u);
    const auto impressions = reports("Impressions");
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(impressions[1]["adsId"].string_value(), "id-ad1");
    EXPECT_EQ(impressions[1]["placementId"].string_value(), "271");
}

TEST_F(ZelAdLayerControllerTest, ATouchedStripCellSwitchesTheFullScreenToItsAdWithoutACloseNotice) {
    storeAds("house-placement", {"ad1", "ad2"});
    HeardShow heard;
    ad::AdAdapterKestrow* adapter = inHouseAdapter("house", "house-placement");
    adapter->preload(&heard);
    adapter->show(&heard);
    runSeconds(0.1);
    ASSERT_NE(onScreen(), nullptr);
    auto* strip = dynamic_cast<KestrowTableViewLayer*>(onScreen()->getTableViewSlot()->getChildren().at(0));
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    ASSERT_EQ(strip->getIconEntries().size(), 1u) << "the ad on screen is left out";
    EXPECT_EQ(strip->getIconEntries()[0].adIndex, 2) << "the icon of ad B";
    ASSERT_NE(strip->getTableView(), nullptr);
    engine::TableViewCell* cell = strip->getTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell, strip->getCell(0));

    EXPECT_TRUE(testsupport::waitForNetwork());  // the first impression arrives before the second is sent
    strip->tableCellTouched(strip->getTableView(), cell);
    runSeconds(0.1);
    ASSERT_NE(onScreen(), nullptr);
    EXPECT_EQ(layers()->getCurAdIndex(), 2);
    auto* next = dynamic_cast<KestrowTableViewLayer*>(onScreen()->getTableViewSlot()->getChildren().at(0));
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->getIconEntries().size(), 1u);
    EXPECT_EQ(next->getIconEntries()[0].adIndex, 0) << "now the strip holds ad A";
    EXPECT_EQ(heard.count("shown"), 2);
    EXPECT_EQ(heard.count("closed"), 0);
    EXPECT_EQ(delegate.closed, 0);
    const auto impressions = reports("Impressions");
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(impressions[1]["adsId"].string_value(), "id-ad2");
}

TEST_F(ZelAdLayerControllerTest, ClosingUnloadsTheAdShowsTheBannerAndTellsTheAdapterOnce) {
    storeAds("house-placement", {"ad1", "ad10"});
    HeardShow heard;
    ad::AdAdapterKestrow* adapter = inHouseAdapter("house", "house-placement");
    adapter->preload(&heard);
    adapter->show(&heard);
    runSeconds(0.1);
    ASSERT_NE(onScreen(), nullptr);
    engine::FileUtils::getInstance().addSearchPath(writable() + "ad10", true);  // another creative's folder

    onScreen()->getDownloadButton()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_NE(onScreen(), nullptr) << "a click keeps the ad on screen";
    EXPECT_EQ(reports("Click").size(), 1u);
    EXPECT_EQ(java.callsTo("showMarketForKestrow").size(), 1u);

    pressCloseAndFinish();
    EXPECT_EQ(onScreen(), nullptr);
    EXPECT_EQ(heard.count("closed"), 1);
    EXPECT_TRUE(ad::AdUtils::shared()->banner->isVisible());
    EXPECT_FALSE(searchPathsHold(writable() + "ad1"));
    EXPECT_TRUE(searchPathsHold(writable() + "ad10")) << "closing ad1 leaves the search path of ad10";
    EXPECT_EQ(KestrowAdController::getInstance()->getKestrowInterstitialAd("house")->getCurShowAdIndex(), 1)
        << "the next show starts with the following ad";
    EXPECT_EQ(delegate.opened + delegate.closed, 0) << "the mediation's ads go through the adapter";
    runSeconds(1.0);
    EXPECT_EQ(heard.count("closed"), 1);
}

TEST_F(ZelAdLayerControllerTest, WithoutAnAdapterTheDelegateAndTheResumeConditionFollowTheAd) {
    storeAds("272", {"ad1"});
    KestrowTableViewAdController::getInstance()->init("272");
    KestrowTableViewAdController::getInstance()->getKestrow()->updateIconLayoutPathArray();
    layers()->openTableViewAdLayer(5);
    runSeconds(0.2);
    EXPECT_EQ(onScreen(), nullptr) << "a cell outside the icon list opens nothing";
    layers()->openTableViewAdLayer(0);
    runSeconds(0.1);
    ASSERT_NE(onScreen(), nullptr);
    EXPECT_EQ(layers()->getOpenSource(), "gameOverTableView");
    EXPECT_EQ(delegate.opened, 1);
    EXPECT_TRUE(ad::AdConditionGameResume::shared()->inHouseAdShowing);
    EXPECT_TRUE(ad::AdUtils::shared()->getAdShowing() == false);
    pressCloseAndFinish();
    EXPECT_EQ(delegate.closed, 1);
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->inHouseAdShowing);
}

TEST_F(ZelAdLayerControllerTest, TheBackgroundCoversTheWindowAndTheWrapperFitsIt) {
    engine::Director* director = engine::Director::getInstance();
    director->setWindowSize(engine::Size(1360, 1200));
    director->setDesignResolutionSize(1360, 1200, engine::ResolutionPolicy::SHOW_ALL);
    openMapIconAd({"ad1"});
    ASSERT_NE(onScreen(), nullptr);
    EXPECT_FLOAT_EQ(onScreen()->getBackground()->getScale(), 1360.0f / 680.0f) << "w / background width";
    EXPECT_FLOAT_EQ(onScreen()->getWrapper()->getScale(), 1200.0f / 900.0f) << "h / wrapper height, the smaller";
}

TEST_F(ZelAdLayerControllerTest, TheBackAndMenuKeysStopAtTheFullScreen) {
    int reachedGame = 0;
    auto* game = engine::EventListenerKeyboard::create();
    game->onKeyReleased = [&](engine::EventKeyboard::KeyCode, engine::Event*) { ++reachedGame; };
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(game, 1);
    openMapIconAd({"ad1"});
    ASSERT_NE(onScreen(), nullptr);
    dispatcher->pressBackKey();
    dispatcher->keyReleased(engine::EventKeyboard::KeyCode::KEY_MENU);
    EXPECT_EQ(reachedGame, 0);
    EXPECT_NE(onScreen(), nullptr) << "the back key does not close the ad";
    dispatcher->keyReleased(engine::EventKeyboard::KeyCode::KEY_A);
    EXPECT_EQ(reachedGame, 1);
    dispatcher->removeEventListener(game);
}

TEST_F(ZelAdLayerControllerTest, AMediationOpenThatCannotShowFailsTheShowAndTheNextOneStillShows) {
    storeAds("house-placement", {"ad1"});
    HeardShow heard;
    ad::AdAdapterKestrow* adapter = inHouseAdapter("house", "house-placement");
    adapter->preload(&heard);
    engine::FileUtils::getInstance().removeDirectory(writable() + "ad1");  // the creative went since the load
    adapter->show(&heard);
    EXPECT_EQ(heard.events.back(), "show failed");
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->inHouseAdShowing) << "returning may show again";
    EXPECT_FALSE(adapter->isReady());

    storeAds("other-placement", {"ad2"});
    ad::AdAdapterKestrow* other = inHouseAdapter("other", "other-placement");
    other->preload(&heard);
    ASSERT_TRUE(other->isReady());
    other->show(&heard);
    runSeconds(0.1);
    EXPECT_NE(onScreen(), nullptr) << "a later in-house interstitial shows";
    EXPECT_EQ(heard.count("shown"), 1);
    EXPECT_TRUE(ad::AdConditionGameResume::shared()->inHouseAdShowing);

    // The layout disappears between the record and the delayed open: the layer cannot be built.
    pressCloseAndFinish();
    other->preload(&heard);
    other->show(&heard);
    engine::FileUtils::getInstance().removeFile(writable() + "ad2/ZelInterstitialAd.ccbi");
    runSeconds(0.1);
    EXPECT_EQ(onScreen(), nullptr);
    EXPECT_EQ(heard.events.back(), "show failed");
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->inHouseAdShowing);
}

TEST_F(ZelAdLayerControllerTest, ASecondCreativesLayoutIsReadAfterTheFirstOnesUnderTheSameName) {
    storeAds("271", {"ad1"});
    testsupport::CreativeParts narrow;
    narrow.wrapperWidth = 500;
    storeAds("272", {"ad2"}, narrow);
    KestrowIconAdController::getInstance()->init("271");
    KestrowIconAdController::getInstance()->getNextIconPath();
    KestrowTableViewAdController::getInstance()->init("272");
    KestrowTableViewAdController::getInstance()->getKestrow()->updateIconLayoutPathArray();

    layers()->openIconAdLayer();
    runSeconds(0.1);
    ASSERT_NE(onScreen(), nullptr);
    EXPECT_FLOAT_EQ(onScreen()->getWrapper()->getContentSize().width, 600);
    pressCloseAndFinish();
    layers()->openTableViewAdLayer(0);
    runSeconds(0.1);
    ASSERT_NE(onScreen(), nullptr);
    EXPECT_FLOAT_EQ(onScreen()->getWrapper()->getContentSize().width, 500) << "ad2's own ZelInterstitialAd";
}

}  // namespace
