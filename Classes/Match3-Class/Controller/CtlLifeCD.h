#pragma once
// The lives refill countdown. It keeps no state of its own: the countdown record (start time in
// milliseconds since the epoch, stopped flag) lives in the player data and survives restarts.
// A countdown lasts 15 minutes. Engine thread only.
#include <cstdint>
#include <string>

// A time split into hours, minutes and seconds, each in decimal without leading zeros.
struct deltaTime {
    std::string hour;
    std::string min;
    std::string sec;
};

class CtlLifeCD {
public:
    static constexpr const char* kUpdateKey = "SCHEDULE_KEY_LIFECD_UPDATE";
    static constexpr int64_t kCountdownMillis = 15 * 60 * 1000;

    static CtlLifeCD* getInstance();

    // A life was spent: with 4 lives or fewer, stamps a new countdown start unless one is running
    // (start time set and not stopped).
    void start();
    // Cancels this object's update timer and marks the stored countdown stopped.
    void stop();
    // Time left of the running countdown as MM:SS.
    std::string getCDStr() const;
    // MM:SS with two digits each; hours are not shown. A negative time reads 00:00.
    static std::string formatTimeWithSecond(int64_t seconds);
    static deltaTime getDeltaTime(int64_t seconds);
    // What gives a life back lies elsewhere; both do nothing.
    void update(float) {}
    void recoverLife(int32_t) {}

private:
    CtlLifeCD() = default;
};
