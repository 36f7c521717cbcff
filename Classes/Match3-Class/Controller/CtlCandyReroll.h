#pragma once
// The reshuffle of a settled board that has no move left. The movable candies (kinds 1 to 6 and
// 24 on unlocked cells) are dealt again over their own cells at random, avoiding ready-made
// matches, until the board offers a move or 20 attempts have failed. The deal is finished before
// startReroll returns; only the pictures catch up afterwards: every dealt piece stays hidden
// while a pair of ghosts (its old look fading out, its new look fading in) flies between nearby
// cells. Board input is locked from the start until the end step; after a failed reshuffle the
// level is lost 0.6 s after that, unless it was won meanwhile.
//
// Every deal draw is passed to the replay record, in draw order; the animation's draws are not.
// Engine thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "Match3-Class/Common/M3Define.h"
#include "engine/base/Geometry.h"

class GameCandy;

// A taking-part piece as it was before the reshuffle.
struct s_reroll_old_candy {
    engine::Vec2 pos;
    CANDY_TYPE type = CANDY_TYPE_NONE;
    CANDY_COLOR color = CANDY_COLOR_NONE;
    int32_t data = 0;
    bool valid = false;
};

class CtlCandyReroll {
public:
    static constexpr int kMaxAttempts = 20;
    static constexpr float kEndDelay = 0.5f;   // after the largest ghost start delay
    static constexpr float kLoseDelay = 0.6f;  // after the end step
    static constexpr const char* kEndKey = "reroll_end";
    static constexpr const char* kLoseKey = "CtlCandyReroll_flyOut";
    static constexpr int kGhostZOrder = 100;

    static CtlCandyReroll* getInstance();

    // Forgets the last reshuffle; a board's pieces do not outlive the board.
    void init();

    // Runs one reshuffle (board model first, then the animation on timers).
    void startReroll();

    bool isFailed() const { return failed_; }
    // The pieces that took part in the last reshuffle (owned by the board).
    const std::vector<GameCandy*>& getItems() const { return items_; }
    // Attempts the last reshuffle made, 1 to 20.
    int getAttempts() const { return attempts_; }

private:
    CtlCandyReroll() = default;

    static bool takesPart(const engine::Vec2& pos);
    void collect();
    // One deal of `items_` over the collected cells; true when the board then offers a move.
    bool deal();
    void animate();
    // Two ghosts of the cell S fly to D: the old look fading out, the look of D's piece fading in.
    float animateDirection(const engine::Vec2& from, const engine::Vec2& to);
    void end();

    std::vector<GameCandy*> items_;
    bool failed_ = false;
    int attempts_ = 0;
    std::vector<engine::Vec2> cells_;  // the collected cells, in scan order
    std::vector<s_reroll_old_candy> old_;
    std::array<s_reroll_old_candy, 90> oldTable_{};
};
