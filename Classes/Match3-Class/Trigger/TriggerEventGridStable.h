#pragma once
// Holds while the board rests, as its last stability check left it; each "EVENT_GRID_STABLE"
// wakes the trigger.
#include "Match3-Class/Trigger/TriggerEvent.h"

class TriggerEventGridStable : public TriggerEvent {
public:
    void init(const s_trigger_event_config& config) override;
    bool checkStatus() override;
};
