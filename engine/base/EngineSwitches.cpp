/*
 * Keeps the switch in one file-local flag without a lock, on until the setter changes it.
 */
#include "engine/base/EngineSwitches.h"

namespace engine {
namespace {

bool layoutAudioEnable = true;

}  // namespace

bool EngineSwitches::getLayoutAudioEnable() { return layoutAudioEnable; }
void EngineSwitches::setLayoutAudioEnable(bool enabled) { layoutAudioEnable = enabled; }

}  // namespace engine
