#pragma once
// The application's own configuration file "app.txt" (INI, section and key names without regard
// to case), read once at first use and never written: whether the outside ad networks run, the
// version from which attribution runs, the Google server-to-server settings, event and test
// switches and banner refresh times. A missing file, section or key, or a value that does not
// parse, gives the documented default. Engine thread only.
#include <memory>
#include <string>

class CSimpleIniHolder;

class KestrowAppConfig {
public:
    static constexpr const char* kFileName = "app.txt";

    static KestrowAppConfig* getInstance();
    // Tests: forget the instance, so the next use reads the file again.
    static void destroyInstance();

    // [ad] isUseAdSdk, default true.
    bool isUseAdSdk() const;
    // The first version from which attribution runs: fixed for the install at first use (the
    // settings store keeps it), from the unnamed section's "adSourceStartAppVersion" or else the
    // running application's version code.
    int getAdSourceStartAppVersion();
    int getAdSourceStartUseEventAppVersion() { return getAdSourceStartAppVersion(); }
    // [gs2s]
    bool isRequestGoogleS2S() const;
    std::string getGoogleS2SDeviceToken();
    std::string getGoogleS2SLinkId();
    // [event_config]
    int getEventConfig_InGameTimeIntervalForEvent3_Minute() const;
    bool isSet0_TotalAdWorth3() const;
    bool isEventOpen(const std::string& name) const;
    // [is_test_open]
    bool isTestOpen(const std::string& name) const;
    int getTestInt(const std::string& name) const;
    std::string getTestString(const std::string& name) const;
    // [banner_refresh_time] by ad key: the value as a float when the whole value is a number of
    // at most 63 characters, else 50.0.
    float getBannerRefreshTime(const std::string& name) const;
    // [adidx8x16] adIDStr
    std::string getADIDx8x16() const;

    ~KestrowAppConfig();

private:
    KestrowAppConfig();

    std::unique_ptr<CSimpleIniHolder> document_;
    std::string googleS2SToken_;
    std::string googleS2SLinkId_;
    int adSourceStartAppVersion_ = -1;
};
