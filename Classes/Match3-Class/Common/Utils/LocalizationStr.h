#pragma once
// User-visible texts of the match-three side, looked up by key.
//
// Two process-wide tables: the language table, read from "m3_lan_<word>.plist" for the device
// language on the first getInstance, and the online tutorial table, read by initTutorialLanOnline,
// whose keys end in "_" and a language suffix ("tip_1_polish"). A key the language table lacks is
// looked up in the online table; a key found nowhere gives "". Engine thread only.
#include <string>

#include "engine/core/Application.h"

class LocalizationStr {
public:
    // The first call loads the language table; later calls only return the object.
    static LocalizationStr* getInstance();
    // Drops the object and empties both tables, so that the next getInstance loads anew (tests).
    static void destroyInstance();

    // Replaces the language table with the file of the language as asked for by the player; this
    // names the own file of several languages that start in English.
    void setLanguageType(engine::LanguageType language);
    // Replaces the online tutorial table with "<level type>tutorial_lan_online.plist", or with
    // "tutorial_lan_online.plist" when the level set has none of its own.
    void initTutorialLanOnline();

    std::string getString(const std::string& key);
    // key + "_" + the device language's suffix, else key + "_english", else "".
    std::string getStringFormTutorialLanOnline(const std::string& key);

private:
    LocalizationStr() = default;
};
