#pragma once
// What a trigger does when it runs: type 0 shows the tutorial step named by param1 (nothing for
// a param1 of 0 or less); other types do nothing.
#include "Match3-Class/Trigger/TriggerConfig.h"

class TriggerAction {
public:
    explicit TriggerAction(s_trigger_action_config config) : config_(std::move(config)) {}

    void execute() const;
    void resetTriggle() {}

    const s_trigger_action_config& getConfig() const { return config_; }

private:
    s_trigger_action_config config_;
};
