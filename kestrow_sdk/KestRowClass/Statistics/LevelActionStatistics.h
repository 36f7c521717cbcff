#pragma once
// The play-time recorder of level attempts. The table of attempts comes with the statistics
// service; until then no attempt is running, so a pause stages nothing. Engine thread only.
class LevelActionStatistics {
public:
    static LevelActionStatistics* getInstance();

    // Stages the running attempt, if any, for the next start.
    void onPause() {}

private:
    LevelActionStatistics() = default;
};
