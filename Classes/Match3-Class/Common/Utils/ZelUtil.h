#pragma once
// Small static helpers of the match-three side: random draws, the eight neighbour steps on the
// board grid, full-screen touch locks, spreadsheet-exported configuration files and a string
// splitter.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "json/Json.h"

class ZelUtil {
public:
    // --- Random (the standard generator, seeded once at start-up) ----------------------------
    // Inclusive bounds; callers pass b >= a.
    static int32_t randomInt(int32_t a, int32_t b);
    // The index picked with the given weights; 0 for an empty list or a sum that is not positive.
    static int32_t randomIndexByRatio(const std::vector<int32_t>& weights);

    // --- Neighbour steps (x column, y row counted downward) ------------------------------------
    static engine::Vec2 up(const engine::Vec2& p);
    static engine::Vec2 down(const engine::Vec2& p);
    static engine::Vec2 left(const engine::Vec2& p);
    static engine::Vec2 right(const engine::Vec2& p);
    static engine::Vec2 upLeft(const engine::Vec2& p);
    static engine::Vec2 upRight(const engine::Vec2& p);
    static engine::Vec2 downLeft(const engine::Vec2& p);
    static engine::Vec2 downRight(const engine::Vec2& p);

    // --- Touch locks on the running scene -----------------------------------------------------
    // A layer that swallows every touch for the given seconds, then removes itself.
    static void LockScreenForSec(float seconds);
    // A layer that swallows every touch, at depth 100000 under the tag, until unLockScreenByTag.
    static void LockScreenByTag(int32_t tag);
    // Removes one lock layer of that tag; nothing when there is none.
    static void unLockScreenByTag(int32_t tag);

    // --- Files and strings --------------------------------------------------------------------
    // The "main_sheet" member of the JSON file; null when the file is missing, does not parse or
    // has no such member.
    static json11::Json getConfigWithName(const std::string& fileName);
    // Appends the pieces between successive separators; a trailing empty piece is dropped.
    static void splitString(const std::string& text, std::vector<std::string>& out, const std::string& separator);
};
