#pragma once
// Three small reports about full-screen ads to the miscellaneous statistics service: one per show
// naming its page and how often it was shown in this process, the number of shows of an earlier
// install day (once a new day has begun), and the ad-VIP report of a player with more than nine
// interstitial clicks, until the service has accepted it once. The first two are off until
// switched on. Engine thread only.
#include <map>
#include <string>

class KestrowAdStatistics {
public:
    static KestrowAdStatistics* getInstance();
    // Tests: forget the switch and the counters, as a restart of the process would.
    static void destroyInstance();

    // Turns the per-position and per-day reports on for the rest of the process.
    void setOpenAdPositionShowAdStatistics() { enabled_ = true; }
    bool isOpenAdPositionShowAdStatistics() const { return enabled_; }
    // One interstitial or video shown on the page.
    void sendAdPositionShow(const std::string& pageName);
    // At every ad click, before it is counted.
    void sendAdVipUser();

private:
    KestrowAdStatistics() = default;

    void sendDayShows(int day);

    bool enabled_ = false;
    std::map<std::string, int> positionCounts_;
};
