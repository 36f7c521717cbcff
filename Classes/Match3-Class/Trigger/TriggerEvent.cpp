/*
 * Ties an event object to a dispatcher listener for as long as the object lives.
 */
#include "Match3-Class/Trigger/TriggerEvent.h"

#include "Match3-Class/Trigger/Trigger.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"

// The listener's callback holds this, so it must leave the dispatcher before the object goes;
// release gives back the reference taken in listenFor.
TriggerEvent::~TriggerEvent() {
    if (!listener_) return;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
}

void TriggerEvent::init(const s_trigger_event_config& config) {
    config_ = config;
    fired_ = false;
}

bool TriggerEvent::checkStatus() { return false; }

void TriggerEvent::listenFor(const std::string& eventName) {
    listener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        eventName, [this](engine::EventCustom*) {
            // Set before waking the owner, so a status check made during onUpdate already sees it.
            fired_ = true;
            if (owner_) owner_->onUpdate();
        });
    // The dispatcher may be reset (and its listeners dropped) while this event lives.
    if (listener_) listener_->retain();
}
