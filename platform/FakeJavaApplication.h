#pragma once
// The application's Java class "a/a/a/platform" played on the in-process back end: a preference
// store kept in a file of the writable directory (so a restart can be played by dropping what is
// in memory), device facts as configured, and every store-page, dialog, update, analytics and
// milestone call answered and so recorded by the back end. The program installs it at start;
// tests install it on the shared back end or their own. Engine thread only.
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace platform {

class FakeJavaBackend;

// What the device and the application say about themselves.
struct DeviceFacts {
    std::string countryCode;
    std::string deviceCountryCode;
    std::string packageName;
    int32_t appVersion = 0;
    std::string androidVersion;
    int32_t androidApiVersion = 0;
    std::string deviceName;
    std::string deviceResolution;
    std::string screenOrientation;
    std::string localSharedDeviceId;
    bool networkAvailable = false;
    int32_t totalMemory = 0;
    int32_t localTimeZoneHour = 0;
    std::set<std::string> installedApps;

    // The facts of the deployment settings' section "device" (the rest keep their defaults).
    static DeviceFacts fromDeploymentSettings();
};

class FakeJavaApplication {
public:
    static constexpr const char* kClassPath = "a/a/a/platform";
    // The preference file in the writable directory.
    static constexpr const char* kPreferenceFile = "JavaPreferences.json";

    static FakeJavaApplication& shared();

    // Teaches the back end every method of the class, the device facts answering as given.
    void install(FakeJavaBackend& backend, const DeviceFacts& facts = {});

    // Drops the preferences held in memory; the next use reads the file again, as the Java side
    // does after the process restarted.
    void restart();
    // Forgets every preference, in memory and in the file.
    void erasePreferences();

    // What the store holds (tests).
    bool hasPreference(const std::string& key);
    int32_t storedInt(const std::string& key, int32_t defaultValue = 0);
    std::string storedString(const std::string& key);

private:
    FakeJavaApplication() = default;

    struct Preferences {
        std::map<std::string, int32_t> ints;
        std::map<std::string, int32_t> longs;
        std::map<std::string, std::string> strings;
        std::map<std::string, bool> bools;
    };

    // The store of the current writable directory, loaded on first use there.
    Preferences& preferences();
    void save();
    void commit(bool changed);
    std::string filePath() const;

    Preferences preferences_;
    std::string loadedFrom_;
    bool loaded_ = false;
    // Whether the file holds what memory holds, as far as this store wrote it.
    bool saved_ = true;
};

}  // namespace platform
