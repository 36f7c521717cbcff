/*
 * Builds a trigger from its record and polls it through onUpdate(). When armed, open and
 * satisfied, it queues itself by id with the manager and disarms; excuteAction() runs the actions
 * separately. A cyclic trigger is armed again, with its parts reset, after an update finds an
 * event or condition no longer holding.
 */
#include "Match3-Class/Trigger/Trigger.h"

#include "Match3-Class/Trigger/TriggerEventFactory.h"
#include "Match3-Class/Trigger/TriggerManager.h"

bool Trigger::initWithConfig(const s_trigger_config& config) {
    config_ = config;
    for (const s_trigger_event_config& record : config.events) {
        std::shared_ptr<TriggerEvent> event = TriggerEventFactory::getInstance()->create(record);
        // Events built so far stay in the list while conditions and actions are still empty, so a
        // trigger that answered false is only half built.
        if (!event) return false;
        event->init(record);
        event->setOwner(this);
        events_.push_back(std::move(event));
    }
    for (const s_trigger_condition_config& record : config.conditions)
        conditions_.push_back(std::make_shared<TriggerCondition>(record));
    for (const s_trigger_action_config& record : config.actions)
        actions_.push_back(std::make_shared<TriggerAction>(record));
    return true;
}

bool Trigger::checkEvent() const {
    for (const auto& event : events_)
        if (!event->checkStatus()) return false;
    return true;
}

bool Trigger::checkCondition() const {
    for (const auto& condition : conditions_)
        if (!condition->checkStatus()) return false;
    return true;
}

void Trigger::onUpdate() {
    if (paused_) return;
    if (ready_ && config_.opened) {
        // Both checks run before the test, so conditions are polled even when an event fails.
        const bool events = checkEvent();
        const bool conditions = checkCondition();
        if (events && conditions) {
            TriggerManager::getInstance()->moveTriggerInExcuteList(config_.id);
            // Disarming at once keeps the next update from queuing the same firing again.
            updateStatus(false);
        }
    } else if (config_.cycle_triggle) {
        // Waiting for the checks to fail first stops a lasting state from firing on every update.
        if (!(checkEvent() && checkCondition())) updateStatus(true);
    }
}

void Trigger::excuteAction() const {
    for (const auto& action : actions_) action->execute();
}

void Trigger::updateStatus(bool ready) {
    ready_ = ready;
    if (ready && config_.opened) resetTriggle();
}

void Trigger::resetTriggle() {
    for (const auto& event : events_) event->resetTriggle();
    for (const auto& condition : conditions_) condition->resetTriggle();
    for (const auto& action : actions_) action->resetTriggle();
}

void Trigger::release() const { TriggerManager::getInstance()->removeTriggleById(config_.id); }
