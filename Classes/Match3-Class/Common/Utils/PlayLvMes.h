#pragma once
// One level's progress record, stored as a JSON object under "STORAGE_KEY_GAME_LEVEL" + level.
#include <cstdint>

struct PlayLvMes {
    int32_t id = 0;           // the level number
    int32_t star = 0;         // best star count
    int32_t score = 0;        // best score
    bool open = false;        // the level may be played
    bool complete = false;    // the level was won
    int32_t failCounter = 0;  // lost games
};
