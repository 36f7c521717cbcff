/*
 * Serves texts by key from two file-scope tables, which the singleton's methods fill and read.
 * getInstance fills the language table and setLanguageType replaces it; initTutorialLanOnline must
 * run before the online table can answer. The online suffix follows the device language, even
 * after setLanguageType has chosen another one.
 */
#include "Match3-Class/Common/Utils/LocalizationStr.h"

#include <array>

#include "Match3-Class/Common/M3GVar.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "engine/base/Value.h"

namespace {

engine::ValueMap languageTable;
engine::ValueMap tutorialOnlineTable;
LocalizationStr* instance = nullptr;

// Type 10, for example, starts from "m3_lan_english.plist", gets "m3_lan_hungarian.plist" on
// request, and has online keys ending in "_hungarian". The rows are indexed by the numeric
// language type, so their order must match the engine's enum.
struct LanguageWords {
    const char* atStart;    // file word chosen on the first load
    const char* onRequest;  // file word chosen by setLanguageType
    const char* suffix;     // online tutorial key suffix
};

// By language type. Several languages start in English although they have a file of their own;
// Dutch and Norwegian have none. "vietnamse" is how the tutorial files spell it.
constexpr std::array<LanguageWords, 25> kWords{{
    {"english", "english", "english"},         {"chinese", "chinese", "chinese"},
    {"french", "french", "french"},            {"italian", "italian", "italian"},
    {"german", "german", "german"},            {"spanish", "spanish", "spanish"},
    {"english", "english", "dutch"},           {"russian", "russian", "russian"},
    {"korean", "korean", "korean"},            {"japanese", "japanese", "japanese"},
    {"english", "hungarian", "hungarian"},     {"portuguese", "portuguese", "portuguese"},
    {"arabic", "arabic", "arabic"},            {"english", "english", "norwegian"},
    {"english", "polish", "polish"},           {"english", "turkish", "turkish"},
    {"english", "ukrainian", "ukrainian"},     {"english", "romanian", "romanian"},
    {"english", "bulgarian", "bulgarian"},     {"english", "thai", "thai"},
    {"english", "hindi", "hindi"},             {"english", "malay", "malay"},
    {"english", "indonesian", "indonesian"},   {"english", "vietnamese", "vietnamse"},
    {"english", "filipino", "filipino"},
}};

constexpr LanguageWords kOtherLanguage{"english", "english", "english"};

// A value outside the table, such as -1 or 25, gets the all-English row instead of reading past
// the array.
const LanguageWords& wordsFor(engine::LanguageType language) {
    const int index = static_cast<int>(language);
    return index >= 0 && index < static_cast<int>(kWords.size()) ? kWords[index] : kOtherLanguage;
}

engine::LanguageType deviceLanguage() { return engine::Application::getInstance().getCurrentLanguage(); }

engine::ValueMap readLanguageFile(const char* word) {
    return engine::PropertyList::readDictionary(std::string("m3_lan_") + word + ".plist");
}

}  // namespace

LocalizationStr* LocalizationStr::getInstance() {
    if (instance == nullptr) {
        instance = new LocalizationStr();
        languageTable = readLanguageFile(wordsFor(deviceLanguage()).atStart);
    }
    return instance;
}

void LocalizationStr::destroyInstance() {
    delete instance;
    instance = nullptr;
    languageTable.clear();
    tutorialOnlineTable.clear();
}

void LocalizationStr::setLanguageType(engine::LanguageType language) {
    languageTable = readLanguageFile(wordsFor(language).onRequest);
}

void LocalizationStr::initTutorialLanOnline() {
    // The level type is read only here, so a change of it takes effect with the next call. Level
    // type 2 tries "2tutorial_lan_online.plist" first.
    std::string file = std::to_string(M3GVar::_levelType) + "tutorial_lan_online.plist";
    if (!engine::FileUtils::getInstance().isFileExist(file)) file = "tutorial_lan_online.plist";
    tutorialOnlineTable = engine::PropertyList::readDictionary(file);
}

std::string LocalizationStr::getString(const std::string& key) {
    if (!languageTable.empty()) {
        auto found = languageTable.find(key);
        // A key that is present with an empty text ends the search here; only an absent key goes
        // on to the online table.
        if (found != languageTable.end()) return found->second.asString();
    }
    return getStringFormTutorialLanOnline(key);
}

std::string LocalizationStr::getStringFormTutorialLanOnline(const std::string& key) {
    // Leaves an unloaded table empty, since the final lookup below would otherwise insert into it.
    if (tutorialOnlineTable.empty()) return "";
    // On a Polish device "tip_1" is tried as "tip_1_polish", then as "tip_1_english".
    auto found = tutorialOnlineTable.find(key + "_" + wordsFor(deviceLanguage()).suffix);
    if (found != tutorialOnlineTable.end()) return found->second.asString();
    // A lookup of the English key enters it when absent: a miss leaves an empty entry behind.
    return tutorialOnlineTable[key + "_english"].asString();
}
