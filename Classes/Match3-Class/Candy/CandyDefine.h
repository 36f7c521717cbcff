#pragma once
// What the pieces share with the board and the effects: the record of one piece as the level and
// the combination effects hand it over, and the candy-word layout it is decoded from.
#include <cstdint>

#include "Match3-Class/Common/M3Define.h"

// One piece: its cell (column, row) and what it is.
struct s_candy_mes {
    float x;
    float y;
    int32_t type;
    int32_t color;
    int32_t data;
};

// A level candy word: kind in bits 0 to 5, colour in bits 6 to 8, data from bit 9 up with its
// sign kept; 0 means no piece.
inline s_candy_mes decodeCandyWord(int32_t word, float x, float y) {
    return s_candy_mes{x, y, word & 0x3F, (word >> 6) & 0x7, word >> 9};
}

inline int32_t encodeCandyWord(int32_t type, int32_t color, int32_t data) {
    return type | (color << 6) | static_cast<int32_t>(static_cast<uint32_t>(data) << 9);
}
