#pragma once
// Direction between neighbouring board cells; rows count downward, so up is row - 1.
#include <cstdint>

enum ZEL_DIR : int32_t {
    ZEL_DIR_NONE = 0,
    ZEL_DIR_UP = 1,
    ZEL_DIR_DOWN = 2,
    ZEL_DIR_LEFT = 3,
    ZEL_DIR_RIGHT = 4,
};
