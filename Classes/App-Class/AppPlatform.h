#pragma once
// The app's bridge to static methods of the application's native-utilities class on the Java
// side. A method the Java side does not have is no error for the caller: the call does nothing.
#include <string>

class AppPlatform {
public:
    // Class path of the native-utilities class when the settings name none ("platform" section,
    // key "utilsClassPath").
    static constexpr const char* kUtilsClassPath = "com/marlowen/game/AppUtils";

    static AppPlatform* getInstance();

    // The class the bridge calls; the program sets it from the settings at start-up.
    static const std::string& getUtilsClassPath();
    static void setUtilsClassPath(const std::string& classPath);

    // Hands one diagnostic line to the Java side's log report.
    void reportLog(const std::string& text);
    // Asks for the store's rating dialog.
    void appStoreRate();
    // Asks the Java side to compose an e-mail; the player sends it.
    void sendMail(const std::string& address, const std::string& subject, const std::string& body);

private:
    AppPlatform() = default;
};
