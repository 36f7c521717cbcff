#pragma once
// The service layer's persistent values, kept in the Java side's preference store through
// KestrowPlatform: first-launch stamps, counters, per-level figures, sampling and privacy states,
// the device id, the install's random user id, the stored remote configuration and the own ad
// network's lists. Most values are cached: an int cache of -1 is unloaded and reads the store
// again, a text cache reloads while empty, and every setter writes the cache, then the store.
// Engine thread only.
#include <map>
#include <string>

class KestrowFile {
public:
    // Created on first use (seeding rand() from the clock first); kept for the process.
    static KestrowFile* getInstance();
    // Tests: forget the instance and its caches, as a restart of the process would.
    static void destroyInstance();

    // Typed forwards to the preference store.
    void setPlatformIntForKey(const std::string& key, int value);
    int getPlatformIntForKey(const std::string& key);
    int getPlatformIntForKey(const std::string& key, int defaultValue);
    void setPlatformStringForKey(const std::string& key, const std::string& value);
    std::string getPlatformStringForKey(const std::string& key);
    void setPlatformBoolForKey(const std::string& key, bool value);
    bool getPlatformBoolForKey(const std::string& key);

    // True on every call of the install's first run, false in every later run.
    bool isFirstLaunchGame();

    int getLastSendAdShowDay();
    void setLastSendAdShowDay(int day);
    bool getAdVipUserSend();
    void setAdVipUserSend(bool sent);

    int gLSN();
    void aLSN();
    int gLFN();
    void aLFN();
    int gASSN();
    void aASSN();

    int getMaxLevel();
    // Stores only a level above the highest one.
    void setMaxLevel(int level);

    int getTotalAdShowNum();
    void addTotalAdShowNum();
    int getTotalInterstitialAdClickNum();
    void addTotalInterstitialAdClickNum();
    int getTotalInterstitialAdClickNum_admob();
    void addTotalInterstitialAdClickNum_admob();
    int getTotalInterstitialAdClickNum_facebook();
    void addTotalInterstitialAdClickNum_facebook();
    int getTotalInterstitialAdValidClickNum();
    void addTotalInterstitialAdValidClickNum();
    int getTotalInterstitialAdValidClickNum_admob();
    void addTotalInterstitialAdValidClickNum_admob();
    int getTotalInterstitialAdValidClickNum_facebook();
    void addTotalInterstitialAdValidClickNum_facebook();
    int getTotalBannerAdClickNum();
    void addTotalBannerAdClickNum();

    int getFirstVersionCode();
    // Saves the running application's version code.
    void saveFirstVersionCode();

    bool isDeviceInfoSendFinished_levelStatistics();
    void setDeviceInfoSendFinish_levelStatistics();
    // -1 undecided, 0 not sampled, 1 sampled.
    int getLevelStatisticsUserState();
    void setLevelStatisticsUser(int state);
    int getGTStatisticsUserState();
    void setGTStatisticsUser(int state);
    int getGT2StatisticsUserState();
    void setGT2StatisticsUser(int state);
    int getIs2DayLoginUser();
    void setIs2DayLoginUser(int state);
    int getPrivacyPromptState();
    void setPrivacyPromptState(int state);
    int getIsEUCountryState();
    void setIsEUCountryState(int state);

    // The install's random user id: 50 characters, made once per install.
    std::string getRandomUUID();
    std::string getDeviceId();
    void setDeviceId(const std::string& deviceId);

    int getFirstLaunchMin();
    void setFirstLaunchMin(int minute);
    void saveCurTimeToFirstLaunchMin();
    int getFirstLaunchSec();
    void setFirstLaunchSec(int second);
    void saveCurTimeToFirstLaunchSec();
    int getGameTotalTimeSec();
    void addGameTotalTimeSec(int seconds);
    int getLevelTotalTimeSec();
    void addLevelTotalTimeSec(int seconds);
    int getLoginGameNum();
    void addLoginGameNum();
    int getCurLevel();
    void setCurLevel(int level);
    bool isDeviceInfoSendFinished();
    void setDeviceInfoSendFinish(bool finished);

    int getPlayNumForLevel(int level);
    void addPlayNumForLevel(int level);

    // Read from the store on every call.
    int getServerConfigAdVersion();
    void setServerConfigAdVersion(int version);
    // The remote configuration of the running application version.
    std::string getServerConfig();
    void setServerConfig(const std::string& text);
    int getAdShowForDay(int day);
    void setAdShowForDay(int day, int count);
    // True while the mark of (a, b, c) is not set.
    bool getFirstLevelState(int a, int b, int c);
    void setFirstLevelState(int a, int b, int c);
    int getLevelAdClick(int level);
    void setLevelAdClick(int level, int count);
    int getLevelAdClickSend(int level);
    void setLevelAdClickSendFinished(int level);
    int getLevelFailNum(int level);
    void addLevelFailNum(int level);
    int getLevelQuitNum(int level);
    void addLevelQuitNum(int level);
    bool isSendScreenRecordFinished(int level);
    void setSendScreenRecordFinished(int level);
    // The promoted packages as a JSON array text (stored scrambled).
    std::string getAdPackageSet();
    void setAdPackageSet(const std::string& json);
    // Adds the package to the set unless it holds it; a set that is not an array starts anew.
    void addAdPackage(const std::string& packageName);
    std::string getAdDataArrayString(const std::string& placementId);
    void setAdDataArrayString(const std::string& placementId, const std::string& json);
    std::string getIpCountryCode();

private:
    KestrowFile() = default;

    // The int cached under the key: the cache unless it is -1, else the store's value (with the
    // default), kept.
    int cachedInt(const std::string& key, int defaultValue = 0);
    void storeInt(const std::string& key, int value);
    void addInt(const std::string& key, int amount = 1);

    std::map<std::string, int> intCache_;
    bool adVipUserSend_ = false;
    bool deviceInfoSendFinished_ = false;
    std::string randomUUID_;
    std::string deviceId_;
    std::map<int, int> playNumForLevel_;
};
