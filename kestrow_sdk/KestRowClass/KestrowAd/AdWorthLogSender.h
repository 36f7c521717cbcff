#pragma once
// The ad-worth log records. For now only the level start the per-user record reports and the
// install sources attribution reports, which record nothing until the ad-revenue tracking
// stands. Engine thread only.
#include <string>

namespace ad {

class AdWorthLogSender {
public:
    static AdWorthLogSender* getInstance();

    void onLevelStart(int level) { (void)level; }
    void onAdSourceGot(const std::string& api, const std::string& channel, const std::string& subChannelFrom,
                       const std::string& subChannelCreative, const std::string& country, float price,
                       const std::string& info) {
        (void)api, (void)channel, (void)subChannelFrom, (void)subChannelCreative, (void)country, (void)price,
            (void)info;
    }

private:
    AdWorthLogSender() = default;
};

}  // namespace ad
