#pragma once
// Holds from the level's start ("EVENT_START_LEVEL") until its trigger is re-armed.
#include "Match3-Class/Trigger/TriggerEvent.h"

class TriggerEventStartLevel : public TriggerEvent {
public:
    void init(const s_trigger_event_config& config) override;
    bool checkStatus() override { return fired_; }
};
