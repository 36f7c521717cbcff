#pragma once
// The application object's device facts that the game asks for. On a device the Java side answers
// them; here they are settings that the runner or a test makes. Engine thread only.
#include <string>
#include <vector>

namespace engine {

// The device language as the engine numbers it, with the six languages this game adds (THAI to
// FILIPINO) after BULGARIAN.
enum class LanguageType : int {
    ENGLISH = 0,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
    NORWEGIAN,
    POLISH,
    TURKISH,
    UKRAINIAN,
    ROMANIAN,
    BULGARIAN,
    THAI,
    HINDI,
    MALAY,
    INDONESIAN,
    VIETNAMESE,
    FILIPINO,
};

class Application {
public:
    static Application& getInstance();

    // The platform's two-letter language code, unchanged ("en" until set).
    std::string getCurrentLanguageCode() const { return languageCode_; }
    // The code mapped to a language; a code not in the table counts as ENGLISH.
    LanguageType getCurrentLanguage() const;
    // What the platform would answer as the device language code.
    void setCurrentLanguageCode(const std::string& code) { languageCode_ = code; }

    // Opens the address in the system browser. Here there is none: the address is recorded,
    // and true says it was taken (false for an empty address).
    bool openURL(const std::string& url);
    // The addresses opened so far, in order.
    const std::vector<std::string>& getOpenedUrls() const { return openedUrls_; }

    // Back to the defaults (tests).
    void reset() {
        languageCode_ = "en";
        openedUrls_.clear();
    }

    static LanguageType languageForCode(const std::string& code);

private:
    Application() = default;

    std::string languageCode_ = "en";
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
