#pragma once
// What pieces and effects pass to the level scene: the z-orders of nodes on its main effect layer
// and the kinds of board shake.
#include <cstdint>

enum ZORDER_IN_LYEFX : int32_t {
    ZORDER_IN_LYEFX_MERGE = 4,          // merge animation
    ZORDER_IN_LYEFX_DEAD = 5,           // death and hit layouts of pieces
    ZORDER_IN_LYEFX_EFX = 8,            // most clearing effects
    ZORDER_IN_LYEFX_RAINBOW_HIT = 10,   // rainbow light's hit and shine layers, snow pieces
    ZORDER_IN_LYEFX_RAINBOW_LIGHT = 11, // rainbow light at creation, X flyer once it takes off
    ZORDER_IN_LYEFX_KILL_ALL = 12,      // rainbow kill-all, rainbow light once started
};

// The board shakes, each a move list of the level scene's shake tables.
enum SHAKE_TYPE : int32_t {
    SHAKE_TYPE_CANDY2 = 0,        // row sweep
    SHAKE_TYPE_CANDY2_3_3_2 = 1,  // small cross
    SHAKE_TYPE_CANDY3 = 2,        // column sweep
    SHAKE_TYPE_CANDY4_4 = 3,      // double X
    SHAKE_TYPE_CANDY4_2_3 = 4,    // X with a stripe
    SHAKE_TYPE_CANDY4_5 = 5,      // X with a bomb
    SHAKE_TYPE_CANDY5 = 6,        // bomb blast
    SHAKE_TYPE_CANDY5_5 = 7,      // big bomb
    SHAKE_TYPE_CANDY5_2 = 8,      // big cross across rows
    SHAKE_TYPE_CANDY5_3 = 9,      // big cross across columns
};
