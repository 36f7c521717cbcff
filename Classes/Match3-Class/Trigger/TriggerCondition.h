#pragma once
// A condition of a trigger: type 0 always holds, type 1 compares a live value (the current level,
// the moves used in the level, or whether another trigger has run) with the configured value,
// any other type never holds. An unknown variable or operator never holds.
#include <string>

#include "Match3-Class/Trigger/TriggerConfig.h"

class TriggerCondition {
public:
    explicit TriggerCondition(s_trigger_condition_config config) : config_(std::move(config)) {}

    bool checkStatus() const;
    bool checkNumberCompare() const;
    // a is the live value, b the configured one.
    static bool compareValue(const std::string& op, int32_t a, int32_t b);
    void resetTriggle() {}

    const s_trigger_condition_config& getConfig() const { return config_; }

private:
    s_trigger_condition_config config_;
};
