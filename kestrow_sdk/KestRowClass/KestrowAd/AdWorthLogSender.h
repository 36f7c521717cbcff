#pragma once
// The ad-worth log records. For now only the level start the per-user record reports, which
// records nothing until the ad-revenue tracking stands. Engine thread only.
namespace ad {

class AdWorthLogSender {
public:
    static AdWorthLogSender* getInstance();

    void onLevelStart(int level) { (void)level; }
    void onAppPause() {}
    void onAppResume() {}

private:
    AdWorthLogSender() = default;
};

}  // namespace ad
