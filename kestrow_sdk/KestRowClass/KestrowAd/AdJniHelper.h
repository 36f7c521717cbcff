#pragma once
// Where the Java ad class's native callbacks ("com/facebook/appevents/a/AdJniHelper") land once
// their texts are converted: each is routed by ad key to the unit's adapter, or for the two price
// callbacks to its header bidder, as a virtual call; an ad key with no entry is ignored.
// Engine thread only: the natives do their work on the calling thread.
#include <string>

namespace ad {

class AdJniHelper {
public:
    static constexpr const char* kClassPath = "com/facebook/appevents/a/AdJniHelper";

    static void onPauseGameByAd();
    static void onAdStartLoading(const std::string& adKey);
    static void onAdLoaded(const std::string& adKey);
    static void onAdLoadError(const std::string& adKey, bool flag, const std::string& message);
    static void onChangeLoadedState2Failed(const std::string& adKey);
    static void onSdkAdContinue(const std::string& adKey);
    static void onAdShow(const std::string& adKey);
    static void onAdClicked(const std::string& adKey);
    static void onAdClosed(const std::string& adKey);
    static void onVideoAdRewardGot(const std::string& adKey);
    static void onPriceReady(const std::string& adKey, float price);
    static void onFacebookGotEncryptCPM(const std::string& adKey, const std::string& text);
};

}  // namespace ad
