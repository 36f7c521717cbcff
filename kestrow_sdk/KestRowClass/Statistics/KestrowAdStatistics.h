#pragma once
// The ad statistics of the service layer: per-position show counts and the one-time ad-VIP-user
// report. Position statistics are switched off in this game, and the VIP report waits for its
// sender; both calls return at once for now. Engine thread only.
#include <string>

class KestrowAdStatistics {
public:
    static KestrowAdStatistics* getInstance();

    void sendAdPositionShow(const std::string& placement) { (void)placement; }
    void sendAdVipUser() {}

private:
    KestrowAdStatistics() = default;
};
