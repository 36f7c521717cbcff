#pragma once
// The deployment settings: what the build leaves to the place it runs in (service hosts, time-outs,
// archive passwords, class paths), read from "marlowen.ini" files of sections and keys.
//
// Three layers, each overriding the one below key by key:
//   1. the shipped defaults, "marlowen.ini" in the asset folder;
//   2. the same file in the writable directory;
//   3. values given on the command line ("--setting section.key=value") or by a test.
// A key no layer holds reads as the default the caller gives. Nothing writes the files.
//
// Adding keys for a subsystem: put them in "assets/marlowen.ini" under a section named after the
// subsystem, each with a one-line comment and its default (every host empty), reuse a key that
// already exists instead of defining it twice, and read them with the typed getters below where the
// subsystem starts, not on the per-frame path (each read looks the key up through the layers):
//
//     const auto& settings = engine::DeploymentSettings::getInstance();
//     const std::string host = settings.getText("services", "host", "");
//     const int64_t retries = settings.getInteger("services", "retries", 3, 0, 10);
//
// The shipped value also tells the command line the key's type: a key shipped as "true"/"false"
// takes only those, one shipped as an integer only integers, one shipped as a number with a point
// only numbers (so ship a number as "1.0", not "1").
//
// Bad input: a file that is not an INI file is logged once and left out whole; a value in a file
// that is not of the type read, or out of the range given, is logged once (file, section and key)
// and the next layer down answers. A value given on the command line that does not fit is the
// user's mistake: SettingError, which the program reports and exits on. Values are never logged
// or put into a message, so secrets (passwords, keys) are read like any other key.
//
// Read at start-up on the engine thread; the getters are safe from any thread once loaded.
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class SettingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DeploymentSettings {
public:
    static constexpr const char* kFileName = "marlowen.ini";

    static DeploymentSettings& getInstance();

    // Reads the shipped file of shippedFolder and the override of writableFolder (an empty folder or
    // a missing file reads as no keys). Replaces what earlier files gave; given values stay.
    void load(const std::string& shippedFolder, const std::string& writableFolder);

    // One "section.key=value" of the command line, after load(). A key the shipped file does not
    // list is logged once and ignored; a malformed assignment or a value that does not fit the
    // shipped value's type throws SettingError.
    void giveFromCommandLine(const std::string& assignment);

    // Typed reads. Text takes any value; an integer is decimal digits with an optional sign; a
    // number is a decimal number; a flag is "true" or "false". Out of [min, max] counts as a bad
    // value.
    std::string getText(std::string_view section, std::string_view key, const std::string& defaultValue) const;
    int64_t getInteger(std::string_view section, std::string_view key, int64_t defaultValue,
                       int64_t min = std::numeric_limits<int64_t>::min(),
                       int64_t max = std::numeric_limits<int64_t>::max()) const;
    double getNumber(std::string_view section, std::string_view key, double defaultValue,
                     double min = -std::numeric_limits<double>::max(),
                     double max = std::numeric_limits<double>::max()) const;
    bool getFlag(std::string_view section, std::string_view key, bool defaultValue) const;

    // Whether any layer holds the key.
    bool hasKey(std::string_view section, std::string_view key) const;

    // Tests and the program: the top layer, unchecked. given() is the top layer's value, if any.
    void give(std::string_view section, std::string_view key, const std::string& value);
    std::optional<std::string> given(std::string_view section, std::string_view key) const;
    void forget(std::string_view section, std::string_view key);

    // Drops every layer and the record of what was logged.
    void reset();

private:
    enum class Layer { Given, Local, Shipped };
    using Values = std::map<std::string, std::string, std::less<>>;  // "section.key" -> text
    struct Found {
        const std::string* text;
        Layer layer;
    };

    DeploymentSettings() = default;
    DeploymentSettings(const DeploymentSettings&) = delete;
    DeploymentSettings& operator=(const DeploymentSettings&) = delete;

    // Walks the layers from the top; parse() turns a text into the value or refuses it. A refused
    // value of a file is logged once and the walk goes on; a refused given value throws.
    template <typename T, typename Parse>
    T read(std::string_view section, std::string_view key, T defaultValue, const char* what, Parse parse) const;
    const Values& layerValues(Layer layer) const;
    std::string layerName(Layer layer) const;
    void logOnce(const std::string& what) const;

    mutable std::mutex mutex_;
    Values shipped_;
    Values local_;
    Values given_;
    std::string shippedFile_;
    std::string localFile_;
    mutable std::set<std::string> logged_;
};

}  // namespace engine
