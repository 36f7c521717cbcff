#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"

namespace {

TEST(AdUtilsTest, OneFacadeHoldsItsManagersAcrossFrames) {
    ad::AdUtils* facade = ad::AdUtils::shared();
    ASSERT_NE(facade->video, nullptr);
    ASSERT_NE(facade->interstitial, nullptr);
    engine::Director::getInstance()->stepFrames(1);  // the autorelease pool drains
    EXPECT_EQ(ad::AdUtils::shared(), facade);
    EXPECT_EQ(facade->video->getReferenceCount(), 1u);
}

TEST(AdUtilsTest, AVideoIsReadyOnlyForThePagesThatLoadedOne) {
    ad::AdUtilsVideo* video = ad::AdUtils::shared()->video;
    EXPECT_FALSE(video->hasVideo("Video1"));
    video->markReady("Video1", true);
    EXPECT_TRUE(video->hasVideo("Video1"));
    EXPECT_FALSE(video->hasVideo("Video2"));
    video->markReady("Video1", false);
    EXPECT_FALSE(video->hasVideo("Video1"));
}

TEST(AdUtilsTest, AnInterstitialThatCannotShowEndsAtOnceWithItsCallback) {
    int closed = 0;
    ad::AdUtils::shared()->interstitial->show("LuckOut", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    ad::AdUtils::shared()->interstitial->show("Before", nullptr);  // no callback: nothing to call
    ad::AdUtils::shared()->interstitial->preload("Before");
    EXPECT_EQ(closed, 1);
}

}  // namespace
