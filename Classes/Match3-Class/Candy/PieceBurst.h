#pragma once
// A particle burst that a piece shows on the level scene's main effect layer: the game's own
// particle file "<name>.json" drawing the frame "<name>.png", removed 4 s later.
#include <string>

#include "engine/base/Geometry.h"

// Nothing without a level scene or when the file gives no particle system.
void playPieceBurst(const std::string& name, const engine::Vec2& at);
