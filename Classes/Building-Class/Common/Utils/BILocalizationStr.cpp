/*
 * Keeps one text table for the whole process and swaps it as a whole when the language changes.
 * getInstance fills it from the device language, setLanguageType refills it on request, and
 * getString only reads it. The table lives outside the object, so destroyInstance has to clear it
 * separately.
 */
#include "Building-Class/Common/Utils/BILocalizationStr.h"

#include <array>

#include "engine/assets/PropertyList.h"
#include "engine/base/Value.h"

namespace building {
namespace {

engine::ValueMap buildingLanguageTable;
LocalizationStr* instance = nullptr;

// The two words differ for languages that are used only on request: type 10 loads the english file
// at start but the hungarian one through setLanguageType.
struct LanguageWords {
    const char* atStart;    // file word chosen on the first load
    const char* onRequest;  // file word chosen by setLanguageType
};

// By language type; the same choice of files as the match-three texts make.
constexpr std::array<LanguageWords, 25> kWords{{
    {"english", "english"}, {"chinese", "chinese"},       {"french", "french"},   {"italian", "italian"},
    {"german", "german"},   {"spanish", "spanish"},       {"english", "english"}, {"russian", "russian"},
    {"korean", "korean"},   {"japanese", "japanese"},     {"english", "hungarian"}, {"portuguese", "portuguese"},
    {"arabic", "arabic"},   {"english", "english"},       {"english", "polish"},  {"english", "turkish"},
    {"english", "ukrainian"}, {"english", "romanian"},    {"english", "bulgarian"}, {"english", "thai"},
    {"english", "hindi"},   {"english", "malay"},         {"english", "indonesian"}, {"english", "vietnamese"},
    {"english", "filipino"},
}};

constexpr LanguageWords kOtherLanguage{"english", "english"};

const LanguageWords& wordsFor(engine::LanguageType language) {
    const int index = static_cast<int>(language);
    // The type is used as an index, so the table must keep the order of the enum; a negative value
    // or one from 25 up falls back to english.
    return index >= 0 && index < static_cast<int>(kWords.size()) ? kWords[index] : kOtherLanguage;
}

engine::ValueMap readLanguageFile(const char* word) {
    return engine::PropertyList::readDictionary(std::string("bi_lan_") + word + ".plist");
}

}  // namespace

LocalizationStr* LocalizationStr::getInstance() {
    if (instance == nullptr) {
        instance = new LocalizationStr();
        buildingLanguageTable = readLanguageFile(wordsFor(engine::Application::getInstance().getCurrentLanguage()).atStart);
    }
    return instance;
}

void LocalizationStr::destroyInstance() {
    delete instance;
    instance = nullptr;
    buildingLanguageTable.clear();
}

void LocalizationStr::setLanguageType(engine::LanguageType language) {
    // Nothing is merged: a key found only in the previous file now gives "".
    buildingLanguageTable = readLanguageFile(wordsFor(language).onRequest);
}

std::string LocalizationStr::getString(const std::string& key) {
    // find leaves the table unchanged, whereas operator[] would add an empty entry for each
    // unknown key.
    auto found = buildingLanguageTable.find(key);
    return found == buildingLanguageTable.end() ? std::string() : found->second.asString();
}

}  // namespace building
