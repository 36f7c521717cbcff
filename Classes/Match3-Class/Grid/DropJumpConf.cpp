/*
 * Maps a fall distance to one of three constant bounce lists and returns a view of it, copying
 * nothing.
 */
#include "Match3-Class/Grid/DropJumpConf.h"

#include <algorithm>

namespace {

constexpr s_drop_jump_conf up(float offsetY) { return {0.0f, offsetY, 1.0f, 1.0f}; }

constexpr s_drop_jump_conf kShortBounce[] = {up(1), up(1.5f), up(0.5f), up(0), up(0.5f), up(0)};
constexpr s_drop_jump_conf kMidBounce[] = {up(1), up(2), up(1.5f), up(0.5f), up(0), up(0.5f), up(0)};
constexpr s_drop_jump_conf kLongBounce[] = {up(1), up(2), up(2.5f), up(2), up(1.5f), up(0.5f), up(0), up(0.5f), up(0)};

// The clamp below needs index 8 to exist. A fall of 3 cells gives 7 frames, one of 12 gives 9.
constexpr std::span<const s_drop_jump_conf> kByCellsPassed[] = {
    kShortBounce, kShortBounce, kMidBounce, kMidBounce, kLongBounce, kLongBounce, kLongBounce, kLongBounce, kLongBounce};

}  // namespace

std::span<const s_drop_jump_conf> dropJumpFrames(int passedCells) { return kByCellsPassed[std::clamp(passedCells, 0, 8)]; }
