#pragma once
// Per-install and per-run facts that the reports read: this run's start second and play
// seconds, and forwards to the preference store, the Java bridge and the tool. Engine thread only.
#include <string>

class KestrowUserData {
public:
    static KestrowUserData* getInstance();
    // This run's figures back to what a new run starts with.
    void reset() { *this = KestrowUserData(); }

    int getPlayNumForLevel(int level);
    int getCurEnterLevelTimeSec();
    int getCurLevel();
    void setCurLevel(int level);
    // Does nothing.
    void setCurLevelLeave() {}

    int getCurPlayGameTimeSec() const { return curPlayGameTimeSec_; }
    void addCurPlayGameTimeSec(int seconds) { curPlayGameTimeSec_ += seconds; }
    // The wall-clock second this run started at; -1 until the facade's start-up sets it.
    int getCurLoginGameTimeSec() const { return curLoginGameTimeSec_; }
    void setCurLoginGameTimeSec(int second) { curLoginGameTimeSec_ = second; }

    int getLoginGameNum();
    int getFirstLaunchSec();
    int getGameTotalTimeSec();
    int getLevelTotalTimeSec();
    int getMaxLevel();
    int getFirstAppVersion();
    std::string getRandomUUID();
    int getAdShowForDay(int day);

    std::string getDeviceName();
    std::string getDeviceResolution();
    int getAndroidAPIVersion();
    std::string getAndroidVersion();
    std::string getCountryCode();
    int getAppVersion();
    std::string getCurrentLanguageCode();

private:
    KestrowUserData() = default;

    int curLoginGameTimeSec_ = -1;
    int curPlayGameTimeSec_ = 0;
};
