#pragma once
// Cell states of the board and the capability mask each state carries. The board's rules never
// test a state directly: they ask the cell, which combines the mask with its tile and its piece.
#include <cstdint>
#include <iterator>

enum GRID_STATE : int32_t {
    GRID_STATE_EMPTY = 0,         // empty, may be filled
    GRID_STATE_STAND = 1,         // piece at rest
    GRID_STATE_LENT = 2,          // emptied, still reserved by the piece falling out of it
    GRID_STATE_DROP_IN = 3,       // piece falling into the cell
    GRID_STATE_DROP_THROUGH = 4,  // piece passing through to the cell below
    GRID_STATE_JUMP = 5,          // piece landed, bounce running
    GRID_STATE_WAIT = 6,          // empty, waiting for a piece above to become free
    GRID_STATE_BUSY = 7,          // piece being destroyed or its effect running
    GRID_STATE_EXCHANGE = 8,      // swap animation running
    GRID_STATE_EXCHANGED = 9,     // swap done, waiting for the match test
    GRID_STATE_SPARED = 10,       // matched plain candy left to a special's own effect
    GRID_STATE_FAKE_BEAT = 11,    // fake hit animation running
    GRID_STATE_HORSE = 12,        // horse piece moving
};

// Capability bits of a state's mask.
namespace GridMask {
inline constexpr uint32_t VER_DROP = 0x001;       // may give its piece straight down
inline constexpr uint32_t DROP = 0x002;           // may give its piece away now
inline constexpr uint32_t CHECK_FILL = 0x004;     // looks for a piece to fill it
inline constexpr uint32_t TOUCH = 0x008;          // the player may swap the piece
inline constexpr uint32_t BEAT = 0x010;           // the piece may be hit
inline constexpr uint32_t MERGE = 0x020;          // the piece may join a match
inline constexpr uint32_t STOP_MERGE = 0x040;     // stops a match run
inline constexpr uint32_t DROP_MOVE = 0x080;      // the falling piece moves this frame
inline constexpr uint32_t JUMP_MOVE = 0x100;      // the landing bounce advances this frame
inline constexpr uint32_t FAKE_BEAT = 0x200;      // the piece may take a fake hit
inline constexpr uint32_t HORSE_EXCHANGE = 0x400; // the horse may trade places with the cell
}  // namespace GridMask

inline constexpr uint32_t kGridStateMasks[] = {
    0x404,  // 0 empty
    0x63B,  // 1 at rest
    0x001,  // 2 lent
    0x0E1,  // 3 falling in
    0x023,  // 4 passing through
    0x33B,  // 5 bouncing
    0x005,  // 6 waiting
    0x001,  // 7 busy
    0x001,  // 8 swap running
    0x031,  // 9 swap done
    0x211,  // 10 spared by its match
    0x011,  // 11 fake hit
    0x401,  // 12 horse
};

// The mask of a state 0..12; any other value keeps the mask it is given. Inline: every state
// change reads it.
inline uint32_t gridStateMask(int32_t state, uint32_t currentMask) {
    if (state < 0 || state >= static_cast<int32_t>(std::size(kGridStateMasks))) return currentMask;
    return kGridStateMasks[state];
}
