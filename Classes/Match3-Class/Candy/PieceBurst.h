#pragma once
// A particle burst that a piece shows on the level scene's main effect layer: the game's own
// particle file "<name>.json" drawing the frame "<name>.png", removed 4 s later.
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// Nothing without a level scene or when the file gives no particle system.
void playPieceBurst(const std::string& name, const engine::Vec2& at);

// The smoke of a two-by-two box opening: one burst on the piece layer at the block centre (z 900,
// removed 4 s later) and five in the box's own layout (null: only the first).
void playBoxOpeningSmoke(engine::Node* boxLayout, const engine::Vec2& blockCentre);
