#pragma once
// Makes the tile object for one attribute bit of a level tile word: autoreleased, initialised
// with its cell and data, and already placed on the board view.
#include <cstdint>

#include "engine/base/Geometry.h"

class TileObj;

class TileObjFactory {
public:
    // Null (and a log line) for a bit that names no object.
    static TileObj* creatTileObj(const engine::Vec2& logicPos, uint32_t attrBit, int data);
};
