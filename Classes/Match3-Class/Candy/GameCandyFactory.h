#pragma once
// The one place pieces are made: maps a kind to its class, gives the new piece its draw order in
// the board's piece layer and initialises it. Stateless.
#include <cstdint>

#include "Match3-Class/Candy/GameCandy.h"

class GameCandyFactory {
public:
    // A new autoreleased piece, neither in a cell nor in a layer: the caller must add it to the
    // scene or keep a reference before the frame ends. Kinds 14, 21, 22 and values outside 1 to 30
    // have no class: null, and a log line.
    static GameCandy* createCandy(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                                  bool uncounted);
    // The picture of a frozen piece shown inside ice: made uncounted (the piece freed from the ice
    // later is counted, and a piece is counted once), in its frozen look, fading with its holder.
    // Null when the kind has no class.
    static GameCandy* createIcePicture(const s_candy_mes& frozen);
    // Local z-order of a kind in the piece layer: 40 for the ice block, 80 for the tall kinds,
    // 30 for the rest.
    static int32_t getZOrder(CANDY_TYPE type);
    // Whether the kind has a piece class.
    static bool hasClass(CANDY_TYPE type);
};
