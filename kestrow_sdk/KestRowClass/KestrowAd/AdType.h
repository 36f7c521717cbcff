#pragma once
// The numeric ad types (one network and one format each) and the show types of the mediation.
#include <string>

namespace ad {

enum AdType {
    AdType_Interstitial_Admob = 100,
    AdType_Interstitial_Facebook = 101,
    AdType_Interstitial_Chartboost = 102,
    AdType_Interstitial_Applovin = 103,
    AdType_Interstitial_Vungle = 104,
    AdType_Interstitial_Unity = 105,
    AdType_Interstitial_IronSource = 107,
    AdType_Interstitial_Facebook_Bid = 109,
    AdType_Interstitial_Criteo_Bid = 110,
    AdType_Native_Kestrow = 206,
    AdType_Video_Admob = 300,
    AdType_Video_Facebook = 301,
    AdType_Video_Vungle = 304,
    AdType_Video_Unity = 305,
    AdType_Video_Applovin = 306,
    AdType_Video_IronSource = 307,
    AdType_Video_Tapjoy = 308,
    AdType_Video_Facebook_Bid = 309,
    AdType_Banner_Admob = 400,
    AdType_Banner_Facebook = 401,
    AdType_Banner_Criteo_Bid = 402,
    AdType_Banner_Facebook_Bid = 403,
    AdType_Banner_Smaato = 405,
    AdType_Banner_Applovin = 406,
    AdType_Interstitial_Admob_Open = 500,
    AdType_Unknown = 999,
};

enum AdShowType {
    AdShowType_Banner = 0,
    AdShowType_Interstitial = 1,
    AdShowType_Video = 2,
    AdShowType_None = 999,
};

// Every value that is not one of the listed codes has the show type none.
AdShowType getAdShowTypeByAdType(AdType type);
// Banner types whose clicks count as banner clicks; the Criteo bidding banner is not one.
bool isAdTypeBannerAd(AdType type);
// The social network's types, plain and bidding.
bool isAdTypeFacebookAd(AdType type);
bool isAdTypeVideoAd(AdType type);
bool isAdTypeIntersitialAd(AdType type);
bool isAdTypeAdmobAd(AdType type);
// The network's name in lower case ("admob", "facebook", ...); "" for an unknown type.
std::string getAdPlatform(AdType type);

}  // namespace ad
