#pragma once
// Base of the things that lie on a tile rather than in its cell: locks, paper, pet masks, pets,
// the filbert exit, horse roads, puzzle slots and curtains. Each is a node made by
// TileObjFactory from one attribute bit of the level tile word; it places itself on the board
// view in objInit. The tile that made it lists it and, for the kinds that absorb hits, hits it
// through beat(), whose answer (broken or not) decides whether it leaves the tile's hit stack.
#include "Match3-Class/Common/RecordStamp.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class TileObj : public engine::Node {
public:
    // Object types (6 is not used).
    static constexpr int TYPE_LOCK = 1;
    static constexpr int TYPE_PET_MASK = 2;
    static constexpr int TYPE_PAPER = 3;
    static constexpr int TYPE_PET = 4;
    static constexpr int TYPE_FILBERT_COLLECT = 5;
    static constexpr int TYPE_HORSE_ROAD = 7;
    static constexpr int TYPE_PUZZLE = 8;
    static constexpr int TYPE_CURTAIN = 9;

    // Stores the cell; subclasses also set their type and place themselves.
    virtual void objInit(const engine::Vec2& logicPos, int data);
    virtual const engine::Vec2& getLogicPos() const { return logicPos_; }
    virtual int getBeatScore() { return 0; }
    // True when the hit broke the object.
    virtual bool beat() { return false; }
    // Fixed by the kind: the tile counts the objects that answer false as they are added.
    virtual bool canMergeBase() { return true; }
    // The board's entry and exit fades.
    virtual void playInAni(float delay);
    virtual void playOutAni(float delay);
    // Each answers whether the object played something.
    virtual bool playTouchAni() { return false; }
    virtual bool playLockIdelAni() { return false; }
    virtual bool stopLockIdelAni() { return false; }
    virtual int getObjType() { return objType_; }
    // Hits the object still takes.
    virtual int getTileObjData() { return 0; }
    // Last change of the hits the object still takes, as the play record reads them.
    const RecordStamp& recordStamp() const { return recordStamp_; }

protected:
    TileObj() = default;
    // Sets the position to the cell's screen position and adds the object to the view's piece
    // layer at the z-order (nothing when no view is up).
    void placeInCandyLayer(int zOrder);
    void placeInStaticLayer();

    engine::Vec2 logicPos_;
    int objType_ = 0;
    RecordStamp recordStamp_;
};
