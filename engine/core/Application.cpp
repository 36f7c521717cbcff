/*
 * Holds the application's single instance, turns the stored language code into a LanguageType
 * through a fixed table, and logs addresses passed to openURL instead of opening them.
 */
#include "engine/core/Application.h"

#include <array>
#include <utility>

namespace engine {

Application& Application::getInstance() {
    // Built on the first call, and every later call returns the same object, so settings made
    // through it are seen by all callers.
    static Application instance;
    return instance;
}

LanguageType Application::getCurrentLanguage() const { return languageForCode(languageCode_); }

LanguageType Application::languageForCode(const std::string& code) {
    // "in" is the platform's old code for Indonesian; "id" is not recognised.
    static const std::array<std::pair<const char*, LanguageType>, 25> kCodes{{
        {"en", LanguageType::ENGLISH},    {"zh", LanguageType::CHINESE},   {"fr", LanguageType::FRENCH},
        {"it", LanguageType::ITALIAN},    {"de", LanguageType::GERMAN},    {"es", LanguageType::SPANISH},
        {"nl", LanguageType::DUTCH},      {"ru", LanguageType::RUSSIAN},   {"ko", LanguageType::KOREAN},
        {"ja", LanguageType::JAPANESE},   {"hu", LanguageType::HUNGARIAN}, {"pt", LanguageType::PORTUGUESE},
        {"ar", LanguageType::ARABIC},     {"nb", LanguageType::NORWEGIAN}, {"pl", LanguageType::POLISH},
        {"tr", LanguageType::TURKISH},    {"uk", LanguageType::UKRAINIAN}, {"ro", LanguageType::ROMANIAN},
        {"bg", LanguageType::BULGARIAN},  {"th", LanguageType::THAI},      {"hi", LanguageType::HINDI},
        {"ms", LanguageType::MALAY},      {"in", LanguageType::INDONESIAN}, {"vi", LanguageType::VIETNAMESE},
        {"tl", LanguageType::FILIPINO},
    }};
    // The whole string must match, case included: "pt" gives PORTUGUESE, while "PT", "pt-BR" and
    // an empty code run off the table and give ENGLISH.
    for (const auto& [known, language] : kCodes) {
        if (code == known) return language;
    }
    return LanguageType::ENGLISH;
}

bool Application::openURL(const std::string& url) {
    // A refused address leaves the record unchanged; repeated addresses are each recorded.
    if (url.empty()) return false;
    openedUrls_.push_back(url);
    return true;
}

}  // namespace engine
