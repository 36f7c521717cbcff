#pragma once
// The in-game time counter: the seconds the game has spent in the foreground, summed over every
// run in the settings store, and two spans measured against that total: the last level played and
// the time since the bidding banner was shown. Engine thread only.
#include <cstdint>

namespace ad {

class AdTimeCountUtils {
public:
    static constexpr const char* kTotalKey = "AdTimeCountUtils_InGameTimeTotal_savekey";
    // getFacebookShowTime while no show is recorded.
    static constexpr int32_t kNoShow = 9999999;
    // getLastLevelTime before a level has been measured.
    static constexpr int32_t kDefaultLevelTime = 30;
    // A level of this many in-game seconds or fewer is not taken as the last level time.
    static constexpr int32_t kShortestLevel = 5;

    static AdTimeCountUtils* getInstance();
    static void destroyInstance();

    // The running foreground stretch starts now.
    void setInGameTimeStart();
    // Adds the stretch so far to the stored total and restarts it; the app counts as paused.
    void onAppPause();
    // When paused, restarts the stretch without adding to the total; otherwise nothing.
    void onAppResume();

    // The stored total, read from the store until a value is there.
    int64_t getInGameTimeTotal();
    // The stored total plus the running stretch (which, while paused, began at the pause).
    int64_t getInGameTimeTotalNow();
    void addInGameTimeTotal(int64_t seconds);

    void setLevelStartTime();
    // Measures the level that just ended against the recorded start.
    void countLevelStartTime();
    int32_t getLastLevelTime() const;

    void setFacebookShowTime(bool shown);
    int32_t getFacebookShowTime();

    // Tests: back to the state of a new counter.
    void reset() { *this = AdTimeCountUtils(); }

private:
    AdTimeCountUtils() = default;

    static AdTimeCountUtils* instance_;

    int32_t levelStart_ = 0;
    int32_t lastLevelTime_ = 0;
    int32_t bannerShowTime_ = 0;
    int64_t storedTotal_ = -1;  // negative: not read yet
    int64_t stretchStart_ = -1;
    bool paused_ = false;
    bool bannerShown_ = false;
};

}  // namespace ad
