#pragma once
// The retention reporter. For now it keeps, in memory, the user group, the level type and the
// spare values that go with the reports, and the day of the last report; a change of the level
// type or of a spare value makes the report due again. The reports themselves come with the
// statistics service. Engine thread only.
#include <array>

class KestrowRetained {
public:
    static constexpr int kIntSpareCount = 5;

    static KestrowRetained* getInstance();

    // Loads the stored report state and listens to the Java side's messages.
    void init() {}
    // The app's foreground and background: a report is asked for when none was made today.
    void applicationOnResume() { handSendRequest(); }
    void applicationOnPause() { handSendRequest(); }

    void setGroup1_10(int group) { group_ = group; }
    int getGroup1_10() const { return group_; }

    // A type other than the stored one is stored and clears the send day; the same changes nothing.
    void setLevelType(int levelType);
    int getLevelType() const { return levelType_; }
    // Slots 0 to 4; a changed value clears the send day, other slots are ignored.
    void setIntSpare(int index, int value);
    int getIntSpare(int index) const;

    // The day (whole UTC days since 1970) of the last report; 0 makes the next check send again.
    void resetSendDay() { sendDay_ = 0; }
    int getSendDay() const { return sendDay_; }
    // Asks for the report when none was made today.
    void handSendRequest();
    // Whether a report was asked for and not yet made.
    bool isReportRequested() const { return reportRequested_; }

private:
    KestrowRetained() = default;

    int group_ = 0;
    int levelType_ = 0;
    std::array<int, kIntSpareCount> intSpare_{};
    int sendDay_ = 0;
    bool reportRequested_ = false;
};
