#pragma once
// The play-time recorder of level attempts. Until its database stands no attempt is recorded,
// so every average counts the missing attempts at 50 seconds. Engine thread only.
class LevelActionStatistics {
public:
    static LevelActionStatistics* getInstance();

    // Average play time in seconds of the last n finished attempts, a missing one counting 50 s.
    float getLastLevelAverageTime(int n) const;

private:
    LevelActionStatistics() = default;
};
