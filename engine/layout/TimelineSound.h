#pragma once
// Plays one sound keyframe of a layout timeline as the switches say: through the audio engine,
// once, at volume 1, with the sound prefix in front; nothing when timeline sounds are off.
#include "engine/layout/LayoutDocument.h"

namespace engine {

// The audio id, or the audio engine's invalid id when nothing was played.
int playTimelineSound(const LayoutSoundKey& sound);

}  // namespace engine
