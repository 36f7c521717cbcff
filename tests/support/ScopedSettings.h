#pragma once
// Sets deployment settings for one test, in the top layer as --setting does, and puts back what
// that layer held when it goes out of scope.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace testsupport {

class ScopedSettings {
public:
    ScopedSettings() = default;
    ~ScopedSettings();
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

    ScopedSettings& set(const std::string& section, const std::string& key, const std::string& value);

private:
    // (section, key, what the top layer held before the first set of the key)
    std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> previous_;
};

}  // namespace testsupport
