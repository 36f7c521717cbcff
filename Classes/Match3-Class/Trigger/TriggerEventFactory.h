#pragma once
// Builds trigger events by their record's class type ("TriggerEventStartLevel",
// "TriggerEventGridStable").
#include <memory>

#include "Match3-Class/Trigger/TriggerEvent.h"
#include "Match3-Class/Trigger/auto_factory.h"

class TriggerEventFactory {
public:
    static TriggerEventFactory* getInstance();

    // A new, uninitialised event; null (logged "key is not exist!") for an unknown class type.
    std::shared_ptr<TriggerEvent> create(const s_trigger_event_config& config) const;
    bool canCreate(const std::string& classType) const { return registry_.has(classType); }

private:
    TriggerEventFactory();

    auto_factory<TriggerEvent> registry_;
};
