/*
 * Adapts CtlGridMap to the abstract MergeBoard, so the match pass can work on the real board
 * without knowing its classes. The const overrides only read, the others change the board, and
 * both share the private look-ups.
 */
#pragma once
// The match pass's view of the real board: the cells, pieces and tiles of CtlGridMap.
#include "Match3-Class/Controller/MergeBoard.h"

class CtlGrid;
class CtlGridMap;
class GameCandy;

class GridMergeBoard : public MergeBoard {
public:
    GridMergeBoard();

    bool canMerge(const engine::Vec2& cell) const override;
    bool canStopMerge(const engine::Vec2& cell) const override;
    bool canStopMergeAt(int x, int y) const override;
    bool hasCandy(const engine::Vec2& cell) const override;
    // Replaces the base version, which asks canMerge() and getColor() in turn, with a single
    // look-up; both have to give the same answer.
    int32_t mergeColorAt(int x, int y, int32_t noRun) const override;
    int32_t getColor(const engine::Vec2& cell) const override;
    int32_t getType(const engine::Vec2& cell) const override;
    int32_t getMergeType(const engine::Vec2& cell) const override;
    engine::Vec2 getCandyLogicPos(const engine::Vec2& cell) const override;
    bool isTileLock(const engine::Vec2& cell) const override;
    bool hasHoney(const engine::Vec2& cell) const override;
    bool isSpared(const engine::Vec2& cell) const override;

    void setSpared(const engine::Vec2& cell) override;
    void requeue(const engine::Vec2& cell) override;
    void requeueAt(int x, int y) override;
    void setNeedBeatNaber(const engine::Vec2& cell) override;
    void setMerging(const engine::Vec2& cell, const engine::Vec2& target) override;
    void honeyEffect(const engine::Vec2& cell) override;
    void beat(const engine::Vec2& cell, bool ignoreChangeState) override;
    void startMergeEfx(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color) override;

private:
    // Null for a missing cell; callers test it before use or pass it on to the map.
    CtlGrid* grid(const engine::Vec2& cell) const;
    GameCandy* candy(const engine::Vec2& cell) const;

    // Not owned; the shared instance, taken in the constructor.
    CtlGridMap* map_;
};
