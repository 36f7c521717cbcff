#pragma once
// The piece that stands in a board cell above its tile: plain candies, specials, blockers and
// collectibles. The base holds what every kind shares (capability flags, cell, kind, colour, data,
// fall state, hit and merge marks) and does the bookkeeping of a hit and of a death: score, cell
// state, colour counts, goal counting, sounds, analytics and damage to neighbours. A kind gives
// its look (initUI), its own score and its reaction to a hit (beatSelf).
//
// Pieces are made only by GameCandyFactory; the flags are set by each kind's constructor and never
// change. The board view's piece layer owns the node; every delay is a keyed timer on the piece,
// so removing the piece cancels it. Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "Match3-Class/Candy/CandyDefine.h"
#include "Match3-Class/Common/RecordStamp.h"
#include "Match3-Class/Efx/EfxDefine.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class ParticleSystem;
}

class GameCandy : public engine::Node {
public:
    // Live pieces, for the memory-check overlay.
    static uint32_t _count;

    // Seconds between a death and the cell's return to the board.
    static constexpr float kDeadDelay = 0.25f;
    static constexpr float kDeadDelaySweep = 1.0f / 3.0f;
    static constexpr float kDeadDelayBomb = 5.0f / 12.0f;
    // Timer key of the standard death sequence.
    static constexpr const char* kDeadKey = "GameCandy_dead";

    GameCandy();
    ~GameCandy() override;

    // Stores what the piece is, draws a colour from the level's initial list for a coloured kind
    // given colour 0, builds the view and counts the colour (unless uncounted).
    virtual void candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                           bool uncounted);
    virtual void initUI() = 0;
    // Final and inline, set by the kind: the board's fall and match steps ask them per cell visit.
    virtual bool canDropBase() final { return canDrop_; }
    virtual bool canSlopeDropBase() final { return canDrop_ && slopeDrop_; }
    virtual bool canMoveBase() final { return canMove_; }
    virtual bool canMergeBase() final { return canMerge_; }
    virtual bool isNormalCandyType();
    virtual int32_t getMergeType();
    virtual engine::Vec2 getLogicPos();
    // Final and inline: read on every cell of every frame by the board's passes and the play record.
    virtual CANDY_COLOR getColor() final { return color_; }
    virtual CANDY_TYPE getType() final { return type_; }
    virtual int32_t getData() final { return data_; }
    virtual void setSpe(bool spent);
    // The kind's score, plus the tile's for kinds that beat it; 0 on a locked tile.
    virtual int32_t getBeatScore();
    // The one way the board hits a piece: score, cell to state 1, analytics, then beatSelf.
    virtual void beat(bool ignoreChangeState);
    virtual void setEfxLevel(EFX_LEVEL level);
    virtual void updateLogicPos(const engine::Vec2& cell);
    // Fade-in when the board comes in, fade-out when it leaves.
    virtual void playInAni(float delay);
    virtual void playOutAni(float delay);
    // Fade-in of a piece the spawner has just made above the board.
    virtual void spawnDropAni();
    // Hint on or off; the base drives the lock idle animation of the cell's tile.
    virtual void playIdelAni();
    virtual void stopIdelAni();
    virtual void rerollResetAniToInit();
    virtual void playBigBombJump();
    virtual void playMergeAni();
    // Removes the piece's children, then the piece from its parent; the cell is not touched.
    virtual void removeSelf();
    // An effect is about to hit the piece: counts it and remembers the effect and its origin.
    virtual void beatBySpe(EFX_TYPE type, const engine::Vec2& origin);
    virtual void fakeBeat();
    virtual void playTouchAni();
    virtual void playFailureMoveAni();
    virtual bool canBeatByX();
    virtual bool canBeatTile();
    virtual void setIsMerge(bool merging);
    virtual void setMoveTarPos(const engine::Vec2& cell);
    virtual engine::Vec2 getCurPos();
    virtual void setCurPos(const engine::Vec2& offset);
    virtual void setIceAni(bool frozen);
    virtual int32_t getMyBeatScore() = 0;
    virtual void beatSelf() = 0;
    // Death bookkeeping: colour count, sound, goal, death visuals, tile hit, analytics.
    virtual void dead();
    // With the damages-neighbours mark, hits the obstacle neighbours of the piece's cell.
    virtual void beatNaberByDead();
    virtual void showDeadEfx();
    virtual void showMoveEfx();
    // Touches the record stamp when the position changes.
    void setPosition(const engine::Vec2& position) override {
        if (!(position == getPosition())) recordStamp_.touchPosition();
        engine::Node::setPosition(position);
    }
    using engine::Node::setPosition;
    // Last change of what the play record reads of the piece.
    const RecordStamp& recordStamp() const { return recordStamp_; }

    // --- Fall state kept for the board's per-cell fall --------------------------------------
    float getInitSpeed() const { return initSpeed_; }
    void setInitSpeed(float speed) { initSpeed_ = speed; }
    float getDropTotalTime() const { return dropTotalTime_; }
    void addDropTotalTime(float dt) { dropTotalTime_ += dt; }
    void resetDropMes();
    int32_t getJumpCount() const { return jumpCount_; }
    void addJumpCount() { ++jumpCount_; }
    // Ends a landing bounce: count 0, back on the cell centre, scale 1.
    void resetJumpCount();
    int32_t getDropCount() const { return dropCount_; }
    void addDropCount() { ++dropCount_; }
    void resetDropCount() { dropCount_ = 0; }

    void setNeedBeatNaber() { needBeatNaber_ = true; }
    void setTouchMerge(bool touchMerge) { touchMerge_ = touchMerge; }

    // Read-only views of the marks, for the board's rules and for tests.
    bool isUncounted() const { return uncounted_; }
    bool isSpe() const { return spe_; }
    bool isMerge() const { return merging_; }
    bool isTouchMerge() const { return touchMerge_; }
    bool isNeedBeatNaber() const { return needBeatNaber_; }
    bool isIdelStopped() const { return idelStopped_; }
    bool isGoalCounted() const { return goalCounted_; }
    bool isIgnoreChangeState() const { return ignoreChangeState_; }
    EFX_TYPE getBeatEfxType() const { return beatEfxType_; }
    engine::Vec2 getBeatEfxPos() const { return beatEfxPos_; }
    EFX_LEVEL getEfxLevel() const { return efxLevel_; }
    int32_t getSavedZOrder() const { return savedZOrder_; }
    bool hasColor() const { return hasColor_; }

protected:
    // The standard death: dead, hide, (neighbour damage), out of the cell with the cell busy, and
    // after `delay` the cell goes back to the board (unless the hit said otherwise) and the piece
    // leaves the scene.
    void playStandardDeath(float delay, bool damageNeighbours);
    // The tail of a death: out of the cell with the cell busy, and after `delay` the cell goes back
    // to the board (unless the hit said otherwise) and the piece leaves the scene.
    void vacateCellAndRemove(float delay, const char* key = kDeadKey);
    // The cell's board point, where the piece rests.
    engine::Vec2 cellCentre() const;

    // Capability flags, set by each kind's constructor.
    bool canMove_ = false;
    bool canDrop_ = false;
    bool slopeDrop_ = true;
    bool hasColor_ = false;
    bool canMerge_ = false;
    bool normalKind_ = false;
    int32_t mergeType_ = 0;
    bool beatsTile_ = false;

    engine::Vec2 logicPos_;
    // Read by the play record: their writes touch the stamp (as do the kinds' own recorded values).
    RecordStamp recordStamp_;
    Recorded<CANDY_TYPE> type_{recordStamp_, CANDY_TYPE_NONE};
    Recorded<CANDY_COLOR> color_{recordStamp_, CANDY_COLOR_NONE};
    Recorded<int32_t> data_{recordStamp_, 0};
    bool uncounted_ = false;
    bool spe_ = false;
    bool merging_ = false;
    engine::Vec2 moveTarPos_;
    bool ignoreChangeState_ = false;
    float initSpeed_ = 0;
    float dropTotalTime_ = 0;
    int32_t jumpCount_ = 0;
    int32_t dropCount_ = 0;
    EFX_TYPE beatEfxType_ = EFX_TYPE_NONE;
    engine::Vec2 beatEfxPos_;
    bool goalCounted_ = false;
    bool needBeatNaber_ = false;
    bool idelStopped_ = true;
    EFX_LEVEL efxLevel_ = EFX_LEVEL_2;
    engine::Vec2 curPos_;
    bool touchMerge_ = false;
    // Particle systems that belong to the piece (not owned); playOutAni stops them.
    std::vector<engine::ParticleSystem*> particles_;
    int32_t mergeZCounter_ = 0;
    int32_t savedZOrder_ = 0;
};
