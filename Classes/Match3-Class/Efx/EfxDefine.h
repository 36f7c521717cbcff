#pragma once
// Clearing-effect types and the richness of death visuals, shared by the pieces and the effects.
#include <cstdint>

// The effect that cleared a piece; 0 when none. Values 1 to 17 select the effect class.
enum EFX_TYPE : int32_t {
    EFX_TYPE_NONE = 0,
    EFX_TYPE_H = 1,                 // row sweep of a horizontal stripe
    EFX_TYPE_V = 2,                 // column sweep of a vertical stripe
    EFX_TYPE_X = 3,                 // X special on its own
    EFX_TYPE_BOMB = 4,              // bomb on its own
    EFX_TYPE_X_H = 5,               // X with a horizontal stripe
    EFX_TYPE_X_V = 6,               // X with a vertical stripe
    EFX_TYPE_X_BOMB = 7,            // X with a bomb
    EFX_TYPE_X_X = 8,               // X with X
    EFX_TYPE_SMALL_CROSS = 9,       // two stripes
    EFX_TYPE_BIG_CROSS_HOR = 10,    // bomb with a horizontal stripe
    EFX_TYPE_BIG_CROSS_VER = 11,    // bomb with a vertical stripe
    EFX_TYPE_BIG_BOMB = 12,         // bomb with bomb
    EFX_TYPE_RAINBOW_CANDY = 13,    // rainbow with a plain candy
    EFX_TYPE_RAINBOW_BOMB = 14,     // rainbow with a bomb
    EFX_TYPE_RAINBOW_X = 15,        // rainbow with an X
    EFX_TYPE_RAINBOW_HV = 16,       // rainbow with a stripe
    EFX_TYPE_RAINBOW_RAINBOW = 17,  // rainbow with rainbow
};

// How rich the death visuals of a cleared piece are: 2 always shows them, 1 and 0 show them
// on a share of the pieces and only from layers already pooled.
enum EFX_LEVEL : int32_t {
    EFX_LEVEL_0 = 0,
    EFX_LEVEL_1 = 1,
    EFX_LEVEL_2 = 2,
};
