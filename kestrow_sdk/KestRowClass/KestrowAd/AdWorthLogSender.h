#pragma once
// The ad-worth log records. Each call builds a record that is neither kept nor sent, so the calls
// have no effect outside this class. Engine thread only.
#include <string>

namespace ad {

class AdWorthLogSender {
public:
    static AdWorthLogSender* getInstance();

    void onLevelStart(int level) { (void)level; }
    void onAppPause() {}
    void onAppResume() {}
    void onAdLoadSuccessed(const std::string& adId) { (void)adId; }
    void onAdLoadFailed(const std::string& adId, bool flag, const std::string& message) {
        (void)adId, (void)flag, (void)message;
    }
    void onAdShow(const std::string& adId) { (void)adId; }
    void onAdClicked(const std::string& adId) { (void)adId; }
    void onAdShouldShow_Banner() {}
    void onAdShouldShow_Interstitial() {}

private:
    AdWorthLogSender() = default;
};

}  // namespace ad
