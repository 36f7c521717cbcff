/*
 * Raises the drop event with a pointer to a local cell, which is valid only until
 * dispatchCandyDrop returns.
 */
#include "Match3-Class/ColEfx/ColEfxEvents.h"

#include "Match3-Class/Candy/GameCandy.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

void dispatchCandyDrop(GameCandy* candy) {
    if (candy == nullptr) return;
    engine::Vec2 cell = candy->getLogicPos();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_CANDY11_DROP, &cell);
}
