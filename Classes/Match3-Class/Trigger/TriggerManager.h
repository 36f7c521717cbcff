#pragma once
// The trigger system: reads the five configuration files once (variables, events, conditions,
// actions, triggers; each by its base name + level type + ".json", else the plain name), builds
// the live triggers and runs them. Every 1/30 s it polls the triggers of type 0; the board's
// custom events wake the others. Of the triggers that fired since the last update only the one
// of highest priority runs and the others are armed again, unless the lowest remaining priority
// is 1, when all run, lowest first. A trigger that has run has its finished flag stored, so a
// one-time trigger is not loaded again after a restart.
//
// A trigger record that names an event, condition or action id its table does not hold, or an
// event whose class type has no class, is not loaded (logged): a missing condition would read
// as one that always holds, and a trigger without its events would fire at once.
// Engine thread only.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Match3-Class/Trigger/Trigger.h"
#include "Match3-Class/Trigger/TriggerConfig.h"
#include "engine/base/Ref.h"

class TriggerManager : public engine::Ref {
public:
    static constexpr float kUpdateInterval = 1.0f / 30.0f;
    static constexpr int32_t kLevelLimitVariable = 50001;
    static constexpr int32_t kRunTogetherPriority = 1;

    static TriggerManager* getInstance();

    // Reads the files and starts the periodic update; later calls do nothing.
    void initConfigs();
    void updateTriggles(float dt);

    void addTriggleByConfig(const s_trigger_config& config);
    void moveTriggerInExcuteList(int32_t id);
    void removeTriggleById(int32_t id);
    void pause();
    void resume();
    bool hasHighLevelTrigger() const;
    std::shared_ptr<Trigger> getTriggerByConfigId(int32_t id) const;

    std::map<int32_t, s_trigger_config> getTriggerConfigs();
    std::optional<s_trigger_config> getTriggerConfigById(int32_t id) const;
    std::optional<s_trigger_variable_config> getVariableConfigWithId(int32_t id) const;
    std::optional<s_trigger_event_config> getEventConfigWithId(int32_t id) const;
    std::optional<s_trigger_condition_config> getConditionConfigWithId(int32_t id) const;
    std::optional<s_trigger_action_config> getActionConfigWithId(int32_t id) const;
    s_trigger_event_config getEventConfigWithClassType(const std::string& name) const;

    // The readers, in the order initConfigs calls them.
    void initTriggerVariableConfigs();
    void initTriggerEventConfigs();
    void initTriggerConditionConfigs();
    void initTriggerActionConfigs();
    void initTriggerConfigs();

    const std::vector<std::shared_ptr<Trigger>>& getExecuteList() const { return executeList_; }
    size_t getTriggerCount() const { return triggers_.size(); }
    bool isUpdating() const;

    // The file a base name reads for a level type, as the file utilities find it.
    static std::string configFileName(const std::string& base, int32_t levelType);
    // Tests: forgets every table and trigger and stops the update, as at process start.
    void reset();

private:
    TriggerManager() = default;

    // The trigger record read from the file, or none when it is not to be loaded.
    std::optional<s_trigger_config> readTrigger(const json11::Json& record) const;
    void startUpdate();

    std::map<int32_t, s_trigger_variable_config> variables_;
    std::map<int32_t, s_trigger_event_config> events_;
    std::map<int32_t, s_trigger_condition_config> conditions_;
    std::map<int32_t, s_trigger_action_config> actions_;
    std::map<int32_t, s_trigger_config> triggerConfigs_;
    bool triggersRead_ = false;

    std::map<int32_t, std::shared_ptr<Trigger>> triggers_;
    std::vector<std::shared_ptr<Trigger>> executeList_;
};
