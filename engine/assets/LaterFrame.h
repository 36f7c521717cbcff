#pragma once
// Delivery of asynchronous completions on the engine thread on a frame after the one that asked:
// never inside the call that started the work, never in the same frame. Used by the texture
// cache and the audio engine.
#include <functional>

namespace engine {

void postOnLaterFrame(std::function<void()> task);

}  // namespace engine
