#pragma once
// Kinds shared by the level scene, its dialogs and the board controllers that call them.
#include <cstdint>

// Why a level is lost: out of moves (1; 2 is accepted for the continue offer like 1), or no move
// left after a reshuffle (3).
enum LOSE_TYPE : int32_t {
    LOSE_TYPE_NONE = 0,
    LOSE_TYPE_MOVE_LIMIT = 1,
    LOSE_TYPE_MOVE_LIMIT_2 = 2,
    LOSE_TYPE_REROLL = 3,
};

// The board shakes of the clearing effects; each names a segment of the shake configuration.
enum SHAKE_TYPE : int32_t {
    SHAKE_TYPE_CANDY2 = 0,
    SHAKE_TYPE_CANDY2_3_3_2 = 1,
    SHAKE_TYPE_CANDY3 = 2,
    SHAKE_TYPE_CANDY4_4 = 3,
    SHAKE_TYPE_CANDY4_2_3 = 4,
    SHAKE_TYPE_CANDY4_5 = 5,
    SHAKE_TYPE_CANDY5 = 6,
    SHAKE_TYPE_CANDY5_5 = 7,
    SHAKE_TYPE_CANDY5_2 = 8,
    SHAKE_TYPE_CANDY5_3 = 9,
    SHAKE_TYPE_CANDY6_6 = 10,
};
inline constexpr int SHAKE_TYPE_COUNT = 11;

// Depths on the main effect layer "lyEfx" (the boosts' change effect 0, the paper's break 5, the
// free-boost node 13).
enum ZORDER_IN_LYEFX : int32_t {
    ZORDER_IN_LYEFX_0 = 0,
    ZORDER_IN_LYEFX_4 = 4,
    ZORDER_IN_LYEFX_5 = 5,
    ZORDER_IN_LYEFX_6 = 6,
    ZORDER_IN_LYEFX_8 = 8,
    ZORDER_IN_LYEFX_10 = 10,
    ZORDER_IN_LYEFX_13 = 13,
    // The names the pieces and effects use.
    ZORDER_IN_LYEFX_MERGE = 4,          // merge animation
    ZORDER_IN_LYEFX_DEAD = 5,           // death and hit layouts of pieces
    ZORDER_IN_LYEFX_EFX = 8,            // most clearing effects
    ZORDER_IN_LYEFX_RAINBOW_HIT = 10,   // rainbow light's hit and shine layers, snow pieces
    ZORDER_IN_LYEFX_RAINBOW_LIGHT = 11, // rainbow light at creation, X flyer once it takes off
    ZORDER_IN_LYEFX_KILL_ALL = 12,      // rainbow kill-all, rainbow light once started
};
