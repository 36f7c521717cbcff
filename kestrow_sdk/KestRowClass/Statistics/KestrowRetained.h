#pragma once
// The retention reporter: logins and foreground seconds per UTC day, a bitmap of the days after
// the install day on which the game was opened (days 1 to 320), and two reports to the maker's
// retention service: a daily one about the last login day (action 22) and a full one with the
// bitmap, device, attribution and ad facts (action 24), at most once per UTC day and only as the
// send throttle allows. Both need the server's date (action 21), asked for until it is known.
// All state lives in the Java preference store. The Java side can trigger it through four custom
// events. Engine thread only.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "json/Json.h"

namespace engine {
class EventListenerCustom;
}

class KestrowRetained {
public:
    static constexpr int kIntSpareCount = 5;
    static constexpr int kStringSpareCount = 4;
    static constexpr int kReturnWords = 10;
    static constexpr int kLastReturnDay = 320;
    static constexpr int kReportRetries = 3;
    static constexpr int kAwaySeconds = 120;

    static KestrowRetained* getInstance();
    // Tests: a new process (listeners removed).
    static void destroyInstance();

    void init();
    void applicationOnResume();
    void applicationOnPause();

    void setGroup1_10(int group) { group_ = group; }
    int getGroup1_10() const { return group_; }
    void setLevelType(int levelType);
    int getLevelType();
    void setIntSpare(int index, int value);
    int getIntSpare(int index) const;
    void setStringSpare(int index, const std::string& text);

    void resetSendDay();
    void handSendRequest();
    int getSendDay();
    void setSendDay();
    // The full report is due: the send day lies before today.
    bool isIntervalSendDayFinished();

    int getFirstVersionCode() const { return firstVersionCode_; }
    int getClientLoginDay() const { return clientLoginDay_; }
    std::string getRandomUUID() const;
    int getCurIntervalLoginDay() const;
    int getIntervalLoginDayForDay(int day) const { return day - clientLoginDay_; }

    bool isSendDeviceInfoFinished();
    void setSendDeviceInfoFinished();
    bool isSendGoogleIdFinished();
    void setSendGoogleIdFinished();

    int getServerLoginDate();
    void putServerLoginDate(int seconds);
    void saveTimeForServer();

    void enterGame();
    void exitGame();
    void setLastLoginDay(int day);
    int getLastLoginDay() const { return lastLoginDay_; }
    int getLoginNumForDay(int day) const;
    void addLoginNumForDay(int day);
    int getUseSecForDay(int day) const;
    void addUseSecForDay(int day, int seconds);

    void initReturnArray();
    void saveReturnArray();
    void freshReturnArray(int dayIndex);
    void createReturnArray();
    const std::array<int32_t, kReturnWords>& getReturnArray() const { return returnArray_; }
    int getLastMarkedDay() const { return lastMarkedDay_; }

    void initIntSpareList();
    void saveIntSpareList();
    void initStringSpareList();
    void saveStringSpareList();

    void sendEverydayRequest();
    void sendRequest(bool byLogin);
    static int _f2i_1000(float value);

    void initRetainedFromPlatformDataAndroid();

    // The 76 values of the full report.
    json11::Json::array fullReportValues();

private:
    KestrowRetained() = default;
    ~KestrowRetained();

    static int today();
    void registerListeners();
    void readDayMap(const char* key, std::map<std::string, int>& map);
    void saveDayMap(const char* key, const std::map<std::string, int>& map);
    void onReportReply(bool byLogin, bool carriedDeviceId, const std::string& body);

    int firstVersionCode_ = 0;
    int serverLoginDate_ = 0;
    int deviceFactsSent_ = -1;
    int clientLoginDay_ = 0;
    int retries_ = kReportRetries;
    int enterSecond_ = 0;
    int exitSecond_ = 0;
    int lastLoginDay_ = 0;
    int lastMarkedDay_ = 0;
    int sendDay_ = -1;
    int levelType_ = -1;
    std::array<std::string, kStringSpareCount> stringSpares_{};
    std::array<int, kIntSpareCount> intSpares_{};
    std::array<int32_t, kReturnWords> returnArray_{};
    std::map<std::string, int> loginsPerDay_;
    std::map<std::string, int> secondsPerDay_;
    int group_ = 1;
    int deviceIdSent_ = -1;
    int deviceMemory_ = -1;
    bool serverDateRequested_ = false;
    std::vector<engine::EventListenerCustom*> listeners_;
};
