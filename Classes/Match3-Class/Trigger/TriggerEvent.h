#pragma once
// What a trigger waits for. The base never holds; its kinds listen for one custom event of the
// board at fixed priority 1 and, when it arrives, note it and wake their trigger at once.
#include <string>

#include "Match3-Class/Trigger/TriggerConfig.h"

namespace engine {
class EventListenerCustom;
}

class Trigger;

class TriggerEvent {
public:
    virtual ~TriggerEvent();
    virtual void init(const s_trigger_event_config& config);
    virtual bool checkStatus();
    virtual void resetTriggle() { fired_ = false; }

    void setOwner(Trigger* owner) { owner_ = owner; }
    const s_trigger_event_config& getConfig() const { return config_; }
    bool isFired() const { return fired_; }

protected:
    // Listens for the custom event: it marks this event fired and wakes the owner.
    void listenFor(const std::string& eventName);

    s_trigger_event_config config_;
    bool fired_ = false;
    Trigger* owner_ = nullptr;  // owns this event
    engine::EventListenerCustom* listener_ = nullptr;
};
