#pragma once
// The level's play record for the statistics upload: the touches, and a snapshot of the board
// each frame. Engine thread only.
#include <cstdint>
#include "engine/base/Geometry.h"

class GameCandy;

class CtlLevelRecord {
public:
    static CtlLevelRecord* getInstance();

    void init(int32_t lvId) { lvId_ = lvId; }
    // Once per frame of play.
    void recordLevel() {}
    // A touched cell; (9, 10), outside the board, ends a gesture.
    void addUserPlayInfo(const engine::Vec2& cell);
    // A piece's word in the record.
    int32_t getCandyData(GameCandy* candy);

private:
    CtlLevelRecord() = default;

    int32_t lvId_ = 0;
};
