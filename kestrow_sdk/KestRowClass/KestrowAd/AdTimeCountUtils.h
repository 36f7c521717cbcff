#pragma once
// The in-game time counter: the seconds the game has spent in the foreground, summed over every
// run in the settings store, and the bidding banner's show time in those seconds. Engine thread
// only.
#include <cstdint>

namespace ad {

class AdTimeCountUtils {
public:
    static constexpr const char* kTotalKey = "AdTimeCountUtils_InGameTimeTotal_savekey";
    // getFacebookShowTime while no show is recorded.
    static constexpr int32_t kNoShow = 9999999;

    static AdTimeCountUtils* getInstance();

    // The running foreground span starts now.
    void setInGameTimeStart();
    // Adds the span so far to the stored total, restarts the span and marks the app paused.
    void onAppPause();
    // When paused, restarts the span and clears the mark; otherwise nothing.
    void onAppResume();
    // The stored total plus the running span, in seconds.
    int32_t getInGameTimeTotalNow() const;

    // The level hooks of the level-event hub: a level starts, and the level that just ended is
    // measured. They keep nothing yet.
    void setLevelStartTime() {}
    void countLevelStartTime() {}

    void setFacebookShowTime(bool shown);
    int32_t getFacebookShowTime() const;

    // Tests: back to the state before setInGameTimeStart.
    void reset() { *this = AdTimeCountUtils(); }

private:
    AdTimeCountUtils() = default;

    int64_t spanStart_ = 0;
    bool paused_ = false;
    bool bannerShown_ = false;
    int32_t bannerShowTime_ = 0;
};

}  // namespace ad
