#include "ScopedSettings.h"

#include <algorithm>

#include "engine/assets/DeploymentSettings.h"

namespace testsupport {

ScopedSettings::~ScopedSettings() {
    engine::DeploymentSettings& settings = engine::DeploymentSettings::getInstance();
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) {
        const auto& [section, key, value] = *it;
        if (value) {
            settings.give(section, key, *value);
        } else {
            settings.forget(section, key);
        }
    }
}

ScopedSettings& ScopedSettings::set(const std::string& section, const std::string& key, const std::string& value) {
    engine::DeploymentSettings& settings = engine::DeploymentSettings::getInstance();
    const bool known = std::any_of(previous_.begin(), previous_.end(), [&](const auto& entry) {
        return std::get<0>(entry) == section && std::get<1>(entry) == key;
    });
    if (!known) previous_.emplace_back(section, key, settings.given(section, key));
    settings.give(section, key, value);
    return *this;
}

}  // namespace testsupport
