#pragma once
// The play record as the level-end reports (won, lost, quit, replayed) hand it on.
#include <string>

class LevelEndRecord {
public:
    // Stops the recording and gives the encrypted record, or "" when nothing reads the reports'
    // record text (no recorder, not a sampled statistics user): compressing and scrambling a
    // record of some hundred kilobytes is then work for nobody.
    static std::string forReports();
};
