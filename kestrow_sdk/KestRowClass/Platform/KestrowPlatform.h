#pragma once
// The service layer's one door to the application's Java part, the class "a/a/a/platform":
// each operation calls one of its static methods. A method the Java side lacks yields the
// default of its kind (0, false, "") and nothing else happens. The return-user operations at
// the end forward to the retention reporter. Holds no state. Engine thread only.
#include <cstdint>
#include <string>

class KestrowPlatform {
public:
    static constexpr const char* kClassPath = "a/a/a/platform";

    static KestrowPlatform* getInstance();

    // Preferences (the storage behind KestrowFile and the retention reporter).
    int getIntForKey(const std::string& key, int defaultValue);
    void setIntForKey(const std::string& key, int value);
    std::string getStringForKey(const std::string& key);
    void setStringForKey(const std::string& key, const std::string& value);
    bool getBoolForKey(const std::string& key);
    void setBoolForKey(const std::string& key, bool value);
    // Int-wide "long" values (day numbers, seconds), read back with the two-argument form.
    int getLongForKey(const std::string& key, int defaultValue);
    void setLongForKey(const std::string& key, int value);
    // The 64-bit form; nothing in this system calls it.
    int64_t getLongForKey(const std::string& key);

    // Device and application facts.
    std::string getCountryCode();
    std::string getDeviceCountryCode();
    std::string getPackageName();
    int getAppVersion();
    std::string getAndroidVersion();
    int getAndroidAPIVersion();
    std::string getDeviceName();
    std::string getDeviceResolution();
    std::string getScreenOrientation();
    std::string getLocalSharedDeviceId();
    bool isNetworkAvailable();
    int getTotalMemory();
    int getLocalTimeZoneHour();
    bool isInstalledApp(const std::string& packageName);
    std::string getUserChannel();
    std::string getUserSubChannel();
    std::string getSubChannel();
    std::string getGoogleS2SAgent();

    // Store pages, dialogs and application state.
    void showMarket(const std::string& packageName);
    void showMarketForKestrow(const std::string& packageName);
    void showUpdateGameDialog(const std::string& packageName);
    void forceUpdateGame(const std::string& packageName);
    void setCanShowAdXall();
    void setGameLaunchFinished();
    void setLoadingFinished();
    void requestDeviceId();
    void setLogMode(bool on);
    void setMultipleTouchEnabled(bool enabled);
    void setReturnUserGroup(int group);

    // Analytics and milestone events.
    void SetGoogleAnalyticsUserID(const std::string& userId);
    void SendGoogleAnalyticsEventLog(int typeId, const std::string& json);
    void UserAdWorthEventAllIn1(int eventIndex, float value);
    void UserAdWorthChanged(float value);
    void UserAdWorthLogCustomerEvent(const std::string& name, const std::string& value);
    void UserDay1Login();
    void UserDay0Mins20();
    void UserDay0Mins40();
    void UserDay0Mins60();
    void UserDay1Mins120();
    void UserEvery10Mins();
    void UserAdWorthGet0005();
    void UserAdWorthTest11111();
    void UserAdWorthTest22222();
    void UserAdWorthTest33333();
    void UserAdWorthTest44444();
    void UserAdWorthTest55555();

    // Members named for the other platform, with fixed answers here.
    int getIOSDateForKey(const std::string& key);
    std::string iosURLEncode(const std::string& text);
    std::string getIOSOpenUUID();
    std::string getIOSBundleId();
    void logPurchaseEvent();
    void logInitiateCheckoutEvent();
    void logStartTrialEvent();
    void logSubscribeEvent();
    void logAchieveLevelEvent();
    void logRewardAdClickEvent();
    void logRewardAdImpressionEvent();
    void logCustomuzeEvent();

    // Return-user signals for the retention reporter.
    void setReturnLevelType(int levelType);
    void setReturnIntSpareListForIndex(int index, int value);
    void handSendReturnRequest();
    void resetReturnSendDay();

private:
    KestrowPlatform() = default;
};
