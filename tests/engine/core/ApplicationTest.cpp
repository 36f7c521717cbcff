/*
 * Pins the mapping from language codes to LanguageType, and the code that the shared Application
 * reports before and after a reset.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

using engine::Application;
using engine::LanguageType;

TEST(ApplicationTest, MapsLanguageCodesIncludingTheAddedLanguages) {
    struct Case {
        const char* code;
        LanguageType language;
    };
    // Indonesian answers to "in" and Norwegian to "nb"; "id" and "no" are not mapped and fall back
    // to English.
    const Case cases[] = {
        {"en", LanguageType::ENGLISH},   {"zh", LanguageType::CHINESE},    {"nb", LanguageType::NORWEGIAN},
        {"bg", LanguageType::BULGARIAN}, {"th", LanguageType::THAI},       {"in", LanguageType::INDONESIAN},
        {"vi", LanguageType::VIETNAMESE}, {"tl", LanguageType::FILIPINO},  {"id", LanguageType::ENGLISH},
        {"no", LanguageType::ENGLISH},   {"", LanguageType::ENGLISH},      {"EN", LanguageType::ENGLISH},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::languageForCode(c.code), c.language) << c.code;
    // Pins the number too, so an enumerator inserted earlier in the list fails here.
    EXPECT_EQ(static_cast<int>(LanguageType::FILIPINO), 24);
}

TEST(ApplicationTest, AnswersTheCodeItWasGivenUnchanged) {
    Application& app = Application::getInstance();
    app.setCurrentLanguageCode("pl");
    EXPECT_EQ(app.getCurrentLanguageCode(), "pl");
    EXPECT_EQ(app.getCurrentLanguage(), LanguageType::POLISH);
    // The instance is shared, so this also keeps "pl" from reaching later tests.
    app.reset();
    EXPECT_EQ(app.getCurrentLanguageCode(), "en");
}
