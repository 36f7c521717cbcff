/*
 * Parses map file text and checks its objects, turning each problem into a fault with a readable
 * place instead of stopping. Callers build that place step by step with member and element, so
 * nested faults can be located.
 */
#include "Building-Class/Map/BIMapJson.h"

#include <cstdlib>

#include "engine/assets/FileUtils.h"

namespace building {

using json11::Json;

// Every failure yields an empty object, so the caller can go on reading defaults. An empty text is
// not a missing one: it fails in the parser and is reported as not JSON.
Json MapJson::parseObject(const std::optional<std::string>& text) {
    if (!text) {
        fault("", "missing or unreadable");
        return Json(Json::object{});
    }
    std::string error;
    Json root = Json::parse(*text, error);
    if (!error.empty()) {
        fault("", "not JSON: " + error);
        return Json(Json::object{});
    }
    if (!root.is_object()) {
        fault("", "the document is not an object");
        return Json(Json::object{});
    }
    return root;
}

bool MapJson::has(const Json& value, std::initializer_list<const char*> keys, const std::string& place) {
    if (!value.is_object()) {
        fault(place, "must be an object");
        return false;
    }
    bool all = true;
    for (const char* key : keys) {
        // Presence is all that counts here, so a key holding null passes.
        if (value.object_items().count(key) != 0) continue;
        fault(member(place, key), "required key is missing");
        all = false;
    }
    return all;
}

// A value that is not an object has no items to walk and reports nothing.
void MapJson::reportUnknownKeys(const Json& value, std::initializer_list<const char*> known, const std::string& place) {
    for (const auto& [key, item] : value.object_items()) {
        bool listed = false;
        for (const char* name : known) listed = listed || key == name;
        if (!listed) fault(member(place, key), "unknown key");
    }
}

std::optional<std::string> MapJson::readFile(const std::string& fileName) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isFileExist(fileName)) return std::nullopt;
    return files.getStringFromFile(fileName);
}

std::string MapJson::member(const std::string& place, const std::string& key) {
    return place.empty() ? key : place + "." + key;
}

// Combined with member, index 2 of "items" and key "pos" give "items[2].pos".
std::string MapJson::element(const std::string& place, size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

float MapJson::decimalText(const Json& value) {
    const std::string& text = value.string_value();
    if (text.empty()) return 0;
    // strtod reads the C locale's decimal point here: the program never changes the locale.
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

}  // namespace building
