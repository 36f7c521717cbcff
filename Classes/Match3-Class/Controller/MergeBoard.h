#pragma once
// What the match pass reads of the board and does to it. The real board answers through
// GridMergeBoard; tests hand the pass a small fixture board instead. Positions are logic cells
// (column, row); a position off the board or without a cell answers false or 0 everywhere.
#include <cstdint>

#include "Match3-Class/Common/M3Define.h"
#include "engine/base/Geometry.h"

class MergeBoard {
public:
    virtual ~MergeBoard() = default;

    // The cell exists and its state and piece let it join a match.
    virtual bool canMerge(const engine::Vec2& cell) const = 0;
    // The cell's state holds matching back.
    virtual bool canStopMerge(const engine::Vec2& cell) const = 0;
    // canStopMerge() of the cell (x, y), as the pass asks it of every cell of a group it found.
    virtual bool canStopMergeAt(int x, int y) const {
        return canStopMerge(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
    virtual bool hasCandy(const engine::Vec2& cell) const = 0;
    // The colour of the cell (x, y) when canMerge() holds for it, else `noRun`; the detection reads
    // every cell near the queued ones through this, so a board may answer it in one step.
    virtual int32_t mergeColorAt(int x, int y, int32_t noRun) const {
        const engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
        return canMerge(cell) ? getColor(cell) : noRun;
    }
    // Colour, kind and merge type of the cell's piece; 0 without a piece.
    virtual int32_t getColor(const engine::Vec2& cell) const = 0;
    virtual int32_t getType(const engine::Vec2& cell) const = 0;
    virtual int32_t getMergeType(const engine::Vec2& cell) const = 0;
    // The cell the piece itself believes it stands on.
    virtual engine::Vec2 getCandyLogicPos(const engine::Vec2& cell) const = 0;
    virtual bool isTileLock(const engine::Vec2& cell) const = 0;
    virtual bool hasHoney(const engine::Vec2& cell) const = 0;
    // A matched plain candy left to a special's own effect (grid state 10).
    virtual bool isSpared(const engine::Vec2& cell) const = 0;

    virtual void setSpared(const engine::Vec2& cell) = 0;
    // Queues the cell for the match test of a later pass.
    virtual void requeue(const engine::Vec2& cell) = 0;
    // requeue() of the cell (x, y), as the pass asks it for every cell of a group held back.
    virtual void requeueAt(int x, int y) { requeue(engine::Vec2(static_cast<float>(x), static_cast<float>(y))); }
    // The piece's death will hit its four neighbours.
    virtual void setNeedBeatNaber(const engine::Vec2& cell) = 0;
    // The piece travels to the birth cell of a new special when it dies.
    virtual void setMerging(const engine::Vec2& cell, const engine::Vec2& target) = 0;
    virtual void honeyEffect(const engine::Vec2& cell) = 0;
    virtual void beat(const engine::Vec2& cell, bool ignoreChangeState) = 0;
    // Starts the merge animation that puts the new special into the cell.
    virtual void startMergeEfx(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color) = 0;
};
