/*
 * Sorts ad type codes by display format, by network and by a few yes-or-no questions. Each
 * function is a pure lookup on its argument, with no shared state and no required order of calls.
 * The video and interstitial tests go through getAdShowTypeByAdType(), while the banner, Facebook
 * and Admob tests keep lists of their own. A new enum value therefore has to be entered in each
 * switch or list it belongs to.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdType.h"

namespace ad {

AdShowType getAdShowTypeByAdType(AdType type) {
    switch (type) {
        case AdType_Interstitial_Admob:
        case AdType_Interstitial_Facebook:
        case AdType_Interstitial_Chartboost:
        case AdType_Interstitial_Applovin:
        case AdType_Interstitial_Vungle:
        case AdType_Interstitial_Unity:
        case AdType_Interstitial_IronSource:
        case AdType_Interstitial_Facebook_Bid:
        case AdType_Interstitial_Criteo_Bid:
        // The format cannot be worked out from the number: 206 and 500 lie outside the 100 range
        // of the other interstitials, yet both give AdShowType_Interstitial.
        case AdType_Native_Kestrow:
        case AdType_Interstitial_Admob_Open:
            return AdShowType_Interstitial;
        case AdType_Video_Admob:
        case AdType_Video_Facebook:
        case AdType_Video_Vungle:
        case AdType_Video_Unity:
        case AdType_Video_Applovin:
        case AdType_Video_IronSource:
        case AdType_Video_Tapjoy:
        case AdType_Video_Facebook_Bid:
            return AdShowType_Video;
        case AdType_Banner_Admob:
        case AdType_Banner_Facebook:
        case AdType_Banner_Criteo_Bid:
        case AdType_Banner_Facebook_Bid:
        case AdType_Banner_Smaato:
        case AdType_Banner_Applovin:
            return AdShowType_Banner;
        default:
            return AdShowType_None;
    }
}

// Not the same as asking for AdShowType_Banner: 402 has that show type but returns false here, so
// the two tests cannot be swapped.
bool isAdTypeBannerAd(AdType type) {
    switch (type) {
        case AdType_Banner_Admob:
        case AdType_Banner_Facebook:
        case AdType_Banner_Facebook_Bid:
        case AdType_Banner_Smaato:
        case AdType_Banner_Applovin:
            return true;
        default:
            return false;
    }
}

// These six types are the ones getAdPlatform() names "facebook"; the two lists are separate and
// have to change together.
bool isAdTypeFacebookAd(AdType type) {
    switch (type) {
        case AdType_Interstitial_Facebook:
        case AdType_Interstitial_Facebook_Bid:
        case AdType_Video_Facebook:
        case AdType_Video_Facebook_Bid:
        case AdType_Banner_Facebook:
        case AdType_Banner_Facebook_Bid:
            return true;
        default:
            return false;
    }
}

bool isAdTypeVideoAd(AdType type) { return getAdShowTypeByAdType(type) == AdShowType_Video; }

// Also true for AdType_Native_Kestrow and AdType_Interstitial_Admob_Open, which share the
// interstitial show type.
bool isAdTypeIntersitialAd(AdType type) { return getAdShowTypeByAdType(type) == AdShowType_Interstitial; }

bool isAdTypeAdmobAd(AdType type) {
    return type == AdType_Interstitial_Admob || type == AdType_Video_Admob || type == AdType_Banner_Admob ||
           type == AdType_Interstitial_Admob_Open;
}

// Plain and bidding types of a network give the same name: 101 and 109 both return "facebook", so
// the result cannot tell them apart.
std::string getAdPlatform(AdType type) {
    switch (type) {
        case AdType_Interstitial_Admob:
        case AdType_Video_Admob:
        case AdType_Banner_Admob:
        case AdType_Interstitial_Admob_Open:
            return "admob";
        case AdType_Interstitial_Facebook:
        case AdType_Interstitial_Facebook_Bid:
        case AdType_Video_Facebook:
        case AdType_Video_Facebook_Bid:
        case AdType_Banner_Facebook:
        case AdType_Banner_Facebook_Bid:
            return "facebook";
        case AdType_Interstitial_Chartboost:
            return "chartboost";
        case AdType_Interstitial_Applovin:
        case AdType_Video_Applovin:
        case AdType_Banner_Applovin:
            return "applovin";
        case AdType_Interstitial_Vungle:
        case AdType_Video_Vungle:
            return "vungle";
        case AdType_Interstitial_Unity:
        case AdType_Video_Unity:
            return "unity";
        case AdType_Interstitial_IronSource:
        case AdType_Video_IronSource:
            return "ironsource";
        case AdType_Interstitial_Criteo_Bid:
        case AdType_Banner_Criteo_Bid:
            return "criteo";
        case AdType_Native_Kestrow:
            return "kestrow";
        case AdType_Video_Tapjoy:
            return "tapjoy";
        case AdType_Banner_Smaato:
            return "smaato";
        default:
            return "";
    }
}

}  // namespace ad
