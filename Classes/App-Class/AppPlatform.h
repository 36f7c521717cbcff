#pragma once
// The app's bridge to static methods of the application's native-utilities class on the Java
// side: diagnostic log lines, the store's rating dialog, the network test, the retention group,
// composing an e-mail and the device memory. A method the Java side does not have is no error for
// the caller: the call does nothing and answers false or 0.
//
// The class path is a deployment setting ("platform" section, key "utilsClassPath"), which the
// program hands over at start-up through setUtilsClassPath.
#include <cstdint>
#include <string>
#include <string_view>

class AppPlatform {
public:
    // Class path of the native-utilities class when the settings name none.
    static constexpr const char* kUtilsClassPath = "com/marlowen/game/AppUtils";

    static AppPlatform* getInstance();

    // The class the bridge calls.
    static const std::string& getUtilsClassPath();
    static void setUtilsClassPath(const std::string& classPath);

    // Hands one diagnostic line to the Java side's log report.
    void reportLog(const std::string& text);
    // Hands the line `head` + `tail` to the log report, joined on the way.
    void reportLog(std::string_view head, std::string_view tail);
    // Shows the store's rating dialog.
    void appStoreRate();
    // Whether a network connection is available.
    bool IsNetwork();
    bool isMaxVersion();
    // The retention group of the install.
    void setRemainGroup(int32_t a, int32_t b);
    // Composes an e-mail; an empty text reaches the Java side as an empty string, not null.
    void sendMail(const std::string& recipient, const std::string& subject, const std::string& body);
    // Device memory in megabytes.
    int32_t getDeviceMemory();

private:
    AppPlatform() = default;
};
