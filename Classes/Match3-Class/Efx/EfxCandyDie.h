#pragma once
// The base of every clearing effect: the node that shows and carries out what a cleared special,
// or a swap of two specials, does to the board. It stands over its cell, hits the cells it reaches
// on its own timers (beatObj), and removes itself once both its hitting (reduceEfxCounter) and its
// animation (finishAni) have ended, in either order. EfxCandyDieFactory makes every effect; the
// scene graph owns it from then on, and nothing else keeps it once start has returned.
#include <cstdint>

#include "Match3-Class/Candy/CandyDefine.h"
#include "Match3-Class/Common/ZelDir.h"
#include "Match3-Class/Efx/EfxDefine.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class EfxCandyDie : public engine::Node {
public:
    // Live effects, for the memory-check overlay.
    static int32_t _count;

    EfxCandyDie();
    ~EfxCandyDie() override;

    // A single special cleared at its cell (the base does nothing).
    virtual void start(const engine::Vec2& cell, CANDY_COLOR color);
    // A combination of two swapped pieces, each at its cell after the swap (the base does nothing).
    virtual void start(const s_candy_mes& first, const s_candy_mes& second);
    virtual void setEfxLevel(EFX_LEVEL level) { efxLevel_ = level; }
    virtual void setFlyWithCandyX() { flyWithCandyX_ = true; }
    virtual void setIgnoreEfx() { ignoreEfx_ = true; }
    virtual void setIgnorePlayMoveAction() { ignorePlayMoveAction_ = true; }
    virtual void playMove(bool move) { playMove_ = move; }
    // Hits one cell: a piece not under a lock is told the effect and its level first; a cell
    // that is missing or cannot be hit is passed over.
    virtual void beatObj(const engine::Vec2& cell, const engine::Vec2& hitPos);
    virtual void reduceEfxCounter();
    virtual void finishAni();
    virtual void checkRemove();

    void setEfxType(EFX_TYPE type) { efxType_ = type; }
    void setDir(ZEL_DIR dir) { dir_ = dir; }
    void setIgnoreChangeState(bool ignore) { ignoreChangeState_ = ignore; }
    // Set by a bomb cleared by the rainbow-and-bomb effect: its blast sends no shock wave.
    void setRainbowBomb(bool rainbowBomb) { rainbowBomb_ = rainbowBomb; }

    const engine::Vec2& getOriginPos() const { return originPos_; }
    CANDY_COLOR getColor() const { return color_; }
    EFX_TYPE getEfxType() const { return efxType_; }
    ZEL_DIR getDir() const { return dir_; }
    EFX_LEVEL getEfxLevel() const { return efxLevel_; }
    float getStepInterval() const { return stepInterval_; }
    bool isCounterDone() const { return counterDone_; }
    bool isAniFinished() const { return aniFinished_; }
    bool isIgnoreChangeState() const { return ignoreChangeState_; }
    bool isFlyWithCandyX() const { return flyWithCandyX_; }
    bool isIgnoreEfx() const { return ignoreEfx_; }
    bool isPlayMove() const { return playMove_; }
    bool isIgnorePlayMoveAction() const { return ignorePlayMoveAction_; }
    bool isRainbowBomb() const { return rainbowBomb_; }

protected:
    // The hit position every effect but the big crosses passes.
    static constexpr engine::Vec2 kNoHitPos{-1, -1};

    engine::Vec2 originPos_{0, 0};
    CANDY_COLOR color_ = CANDY_COLOR_NONE;
    bool counterDone_ = false;
    bool aniFinished_ = false;
    EFX_TYPE efxType_ = EFX_TYPE_NONE;
    ZEL_DIR dir_ = ZEL_DIR_NONE;
    bool ignoreChangeState_ = false;
    bool flyWithCandyX_ = false;
    bool ignoreEfx_ = false;
    bool playMove_ = false;
    bool ignorePlayMoveAction_ = false;
    EFX_LEVEL efxLevel_ = EFX_LEVEL_2;
    // Period of the step timer of the sweeps, read once when the timer starts.
    float stepInterval_ = 1.0f / 12.0f;
    bool rainbowBomb_ = false;
};
