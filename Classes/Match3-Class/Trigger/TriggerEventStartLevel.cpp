/*
 * Arms the start-of-level event, clearing fired_ before it starts listening.
 */
#include "Match3-Class/Trigger/TriggerEventStartLevel.h"

void TriggerEventStartLevel::init(const s_trigger_event_config& config) {
    TriggerEvent::init(config);
    listenFor("EVENT_START_LEVEL");
}
