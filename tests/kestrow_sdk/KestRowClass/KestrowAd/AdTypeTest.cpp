/*
 * Checks how numeric ad types map to show types, families and platform names by trying every code
 * from 0 to 1000 against sets written out by hand. A new code in that range must be added to the
 * matching sets, or these tests fail.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdType.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace ad;

TEST(AdTypeTest, ShowTypeOfEveryCodeAndOfTheGapsBetweenThem) {
    const std::set<int> interstitial{100, 101, 102, 103, 104, 105, 107, 109, 110, 206, 500};
    const std::set<int> video{300, 301, 304, 305, 306, 307, 308, 309};
    const std::set<int> banner{400, 401, 402, 403, 405, 406};
    // Codes in none of the sets must give no show type, so unassigned numbers are tested as well.
    // The sets share no code, so the order of the checks does not matter.
    for (int code = 0; code <= 1000; ++code) {
        AdShowType expected = AdShowType_None;
        if (interstitial.count(code)) expected = AdShowType_Interstitial;
        if (video.count(code)) expected = AdShowType_Video;
        if (banner.count(code)) expected = AdShowType_Banner;
        EXPECT_EQ(getAdShowTypeByAdType(static_cast<AdType>(code)), expected) << "code " << code;
    }
    for (int gap : {106, 108, 302, 303, 404}) {
        EXPECT_EQ(getAdShowTypeByAdType(static_cast<AdType>(gap)), AdShowType_None) << gap;
    }
}

TEST(AdTypeTest, BannerAndSocialNetworkFamilies) {
    // 402 is the one code with the banner show type that is missing here: the two classifications
    // differ on purpose and cannot replace each other.
    const std::set<int> bannerAds{400, 401, 403, 405, 406};
    const std::set<int> facebookAds{101, 109, 301, 309, 401, 403};
    for (int code = 0; code <= 1000; ++code) {
        const auto type = static_cast<AdType>(code);
        EXPECT_EQ(isAdTypeBannerAd(type), bannerAds.count(code) == 1) << "code " << code;
        EXPECT_EQ(isAdTypeFacebookAd(type), facebookAds.count(code) == 1) << "code " << code;
    }
    EXPECT_FALSE(isAdTypeBannerAd(AdType_Banner_Criteo_Bid)) << "the bidding banner's clicks are not banner clicks";
}

TEST(AdTypeTest, FormatFamiliesAndPlatformNames) {
    EXPECT_TRUE(isAdTypeVideoAd(AdType_Video_Tapjoy));
    EXPECT_FALSE(isAdTypeVideoAd(AdType_Banner_Admob));
    // A native ad counts as an interstitial in this family check.
    EXPECT_TRUE(isAdTypeIntersitialAd(AdType_Native_Kestrow));
    EXPECT_TRUE(isAdTypeAdmobAd(AdType_Interstitial_Admob_Open));
    EXPECT_FALSE(isAdTypeAdmobAd(AdType_Video_Unity));
    EXPECT_EQ(getAdPlatform(AdType_Banner_Facebook_Bid), "facebook");
    EXPECT_EQ(getAdPlatform(AdType_Native_Kestrow), "kestrow");
    EXPECT_EQ(getAdPlatform(AdType_Unknown), "");
}

}  // namespace
