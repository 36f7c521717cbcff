/*
 * Wakes on the stability event but takes its status from the map itself, not from fired_.
 */
#include "Match3-Class/Trigger/TriggerEventGridStable.h"

#include "Match3-Class/Grid/CtlGridMap.h"

void TriggerEventGridStable::init(const s_trigger_event_config& config) {
    TriggerEvent::init(config);
    listenFor("EVENT_GRID_STABLE");
}

bool TriggerEventGridStable::checkStatus() { return CtlGridMap::getInstance()->getMapState(); }
