#pragma once
// User-visible texts of the house side, looked up by key in the process-wide table read from
// "bi_lan_<word>.plist" for the device language on the first getInstance. A missing key gives "".
// There is no online table on this side. Engine thread only.
#include <string>

#include "engine/core/Application.h"

namespace building {

class LocalizationStr {
public:
    // The first call loads the language table; later calls only return the object.
    static LocalizationStr* getInstance();
    // Drops the object and empties the table, so that the next getInstance loads anew (tests).
    static void destroyInstance();

    // Replaces the table with the file of the language as asked for by the player.
    void setLanguageType(engine::LanguageType language);

    std::string getString(const std::string& key);

private:
    LocalizationStr() = default;
};

}  // namespace building
