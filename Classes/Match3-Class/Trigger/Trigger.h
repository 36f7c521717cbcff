#pragma once
// One live trigger: its events, conditions and actions built from its record. It fires when it
// is armed and every event and every condition holds (empty lists hold); the manager then runs
// its actions at its next update. A re-armable trigger arms itself again once its events or
// conditions stop holding.
#include <memory>
#include <vector>

#include "Match3-Class/Trigger/TriggerAction.h"
#include "Match3-Class/Trigger/TriggerCondition.h"
#include "Match3-Class/Trigger/TriggerConfig.h"
#include "Match3-Class/Trigger/TriggerEvent.h"

class Trigger {
public:
    // False when an event's class type cannot be built.
    bool initWithConfig(const s_trigger_config& config);

    void onUpdate();
    bool checkEvent() const;
    bool checkCondition() const;
    void excuteAction() const;
    void updateStatus(bool ready);
    void resetTriggle();
    // Leaves the manager for good.
    void release() const;

    int32_t getId() const { return config_.id; }
    int32_t getType() const { return config_.type; }
    int32_t getPriority() const { return config_.priority; }
    bool isCycle() const { return config_.cycle_triggle; }
    bool isReady() const { return ready_; }
    bool isPaused() const { return paused_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    const s_trigger_config& getConfig() const { return config_; }

private:
    std::vector<std::shared_ptr<TriggerEvent>> events_;
    std::vector<std::shared_ptr<TriggerCondition>> conditions_;
    std::vector<std::shared_ptr<TriggerAction>> actions_;
    bool ready_ = true;
    bool paused_ = false;
    s_trigger_config config_;
};
