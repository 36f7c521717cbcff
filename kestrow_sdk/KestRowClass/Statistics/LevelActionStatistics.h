#pragma once
// The play-time recorder of level attempts. The table of attempts comes with the statistics
// service; until then no attempt is running, so a pause stages nothing, and every average counts
// the missing attempts at 50 seconds. Engine thread only.
class LevelActionStatistics {
public:
    static LevelActionStatistics* getInstance();

    // Stages the running attempt, if any, for the next start.
    void onPause() {}
    // Average play time in seconds of the last n finished attempts, a missing one counting 50 s.
    float getLastLevelAverageTime(int n) const;

private:
    LevelActionStatistics() = default;
};
