#pragma once
// The window the program pretends to have, and how the design size fits it.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/core/Director.h"

namespace marlowen {

inline const engine::Size kDesignSize(680, 1200);

// The sides a phone screen can have, in points.
inline constexpr unsigned kMaxWindowSide = 8192;

// Whether the text is "WxH" with whole numbers of 1 to kMaxWindowSide.
bool isWindowSize(const std::string& text);
// The size of a text that isWindowSize; anything else gives the design size and a log line.
engine::Size parseWindowSize(const std::string& text);
// Tall windows keep the design width, the others the design height.
engine::ResolutionPolicy resolutionPolicyFor(const engine::Size& window);
const char* resolutionPolicyName(engine::ResolutionPolicy policy);

}  // namespace marlowen
