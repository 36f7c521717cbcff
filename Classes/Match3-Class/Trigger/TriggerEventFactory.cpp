/*
 * Maps the class type text of an event record to the C++ class that implements it, through one
 * shared registry filled on first use.
 */
#include "Match3-Class/Trigger/TriggerEventFactory.h"

#include "Match3-Class/Trigger/TriggerEventGridStable.h"
#include "Match3-Class/Trigger/TriggerEventStartLevel.h"
#include "engine/base/Log.h"

TriggerEventFactory* TriggerEventFactory::getInstance() {
    static TriggerEventFactory instance;
    return &instance;
}

TriggerEventFactory::TriggerEventFactory() {
    // The names are matched exactly against class_type in the event table; a new kind of event
    // needs its own line here.
    registry_.registerClass<TriggerEventStartLevel>("TriggerEventStartLevel");
    registry_.registerClass<TriggerEventGridStable>("TriggerEventGridStable");
}

std::shared_ptr<TriggerEvent> TriggerEventFactory::create(const s_trigger_event_config& config) const {
    std::shared_ptr<TriggerEvent> event = registry_.create(config.class_type);
    if (!event) {
        engine::Log::format(engine::LogLevel::Error, "Trigger", "key is not exist! (event class type \"%s\")",
                            config.class_type.c_str());
    }
    return event;
}
