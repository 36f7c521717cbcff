#pragma once
// The birth of a piece made by a match. It puts the real new piece into the cell at once, plays the
// birth layout "Candy_Merge_<kind>_<colour>" on top of it with a display copy of the piece inside,
// keeps the cell busy (state 7) for 11/30 s, counts a new special for the game-event statistics,
// and leaves the effect layer when the birth timeline "impact" ends. The scene graph owns it.
#include "Match3-Class/Common/M3Define.h"
#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class EfxCandyMerge : public engine::Node {
public:
    ENGINE_CREATE_FUNC(EfxCandyMerge)

    // Seconds the new piece's cell stays busy.
    static constexpr float kBusyTime = 11.0f / 30.0f;

    EfxCandyMerge() = default;

    void start(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color);
};
