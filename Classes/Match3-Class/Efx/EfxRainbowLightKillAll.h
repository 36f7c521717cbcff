#pragma once
// Effect type 17: two rainbows swapped together clear the whole board in two waves spreading from
// their cells along rows and columns, one ring per step. The marking wave fake-hits every piece it
// reaches (its cell goes busy) and sets the movable ones trembling; from 2.8333 s the hitting wave
// follows the same rings, faster and faster.
#include <array>
#include <deque>
#include <vector>

#include "Match3-Class/Efx/EfxCandyDie.h"

class QCoreLayer;

class EfxRainbowLightKillAll : public EfxCandyDie {
public:
    EfxRainbowLightKillAll() = default;

    void start(const s_candy_mes& first, const s_candy_mes& second) override;

    // Marks the position; true when it had been reached before or lies off the board.
    bool isCheckedPos(const engine::Vec2& pos);
    // A board shake of the effect's own, on the board view.
    void lyGameShake();

    // The pieces fake-hit by each marking step still to be hit, in order.
    const std::deque<std::vector<engine::Vec2>>& getRings() const { return rings_; }
    int getStepCount() const { return stepCount_; }
    int getShakenCount() const { return shakenCount_; }
    int getHitDelay() const { return hitDelay_; }

private:
    void addEfx();
    void step();
    void stepRealBeat();
    void candyShake(const engine::Vec2& pos, float duration, float strength);
    void releaseRainbowCells();

    QCoreLayer* killAll_ = nullptr;
    engine::Vec2 firstCell_{-1, -1};
    engine::Vec2 secondCell_{-1, -1};
    std::vector<engine::Vec2> front_;
    std::array<bool, 90> reached_{};
    s_candy_mes first_{-1, -1, 0, 0, 0};
    s_candy_mes second_{-1, -1, 0, 0, 0};
    std::deque<std::vector<engine::Vec2>> rings_;
    int stepCount_ = 0;
    int shakenCount_ = 0;
    std::array<bool, 90> shaken_{};
    // Frames of 1/60 s between two hitting steps.
    int hitDelay_ = 8;
};
