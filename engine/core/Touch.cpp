/*
 * Each getter converts a stored world point through the shared Director at the time of the call,
 * caching no result.
 */
#include "engine/core/Touch.h"

#include "engine/core/Director.h"

namespace engine {

Vec2 Touch::getLocationInView() const { return Director::getInstance()->convertToUI(location_); }
Vec2 Touch::getPreviousLocationInView() const { return Director::getInstance()->convertToUI(previous_); }
Vec2 Touch::getStartLocationInView() const { return Director::getInstance()->convertToUI(start_); }

}  // namespace engine
