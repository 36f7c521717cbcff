#pragma once
// Reads the fields of one house map file and reports what is wrong with them against the file's
// name. Required keys must be present (any JSON type: a wrong type reads as the JSON library's
// default, as the formats say); optional ones read as empty or zero.
#include <initializer_list>
#include <optional>
#include <string>

#include "Building-Class/Map/BIMapFileFaults.h"
#include "json/Json.h"

namespace building {

class MapJson {
public:
    MapJson(std::string file, MapFileFaults& faults) : file_(std::move(file)), faults_(faults) {}

    const std::string& file() const { return file_; }

    // The document as an object; a missing text (nullopt), one that is not JSON or one whose top is
    // not an object gives an empty object and a fault.
    json11::Json parseObject(const std::optional<std::string>& text);
    // True when `value` is an object holding every key; each absent key is a fault at `place`.
    bool has(const json11::Json& value, std::initializer_list<const char*> keys, const std::string& place);
    // Reports each key of the object that the format does not list.
    void reportUnknownKeys(const json11::Json& value, std::initializer_list<const char*> known,
                           const std::string& place);
    void fault(const std::string& place, const std::string& message) { faults_.add(file_, place, message); }

    // The text of a file found on the engine's search paths; nullopt when there is none.
    static std::optional<std::string> readFile(const std::string& fileName);

    // "place.key", or "key" at the top.
    static std::string member(const std::string& place, const std::string& key);
    // "place[index]".
    static std::string element(const std::string& place, size_t index);
    // A decimal number held in a JSON string; 0 for an empty or non-numeric text or a non-string.
    static float decimalText(const json11::Json& value);

private:
    std::string file_;
    MapFileFaults& faults_;
};

}  // namespace building
