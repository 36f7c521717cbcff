#pragma once
// A collection flight: a collected piece or tile flying from its cell to its goal counter, which
// counts the item when the flight lands. The flight node (a child of the board view) owns the
// clock; what the player sees is a separate flying node on the level scene's flight layer. The
// live count of flights lets the board hold the win while any is in the air.
//
// The general flight jumps in 1.2 s (times a slow-down factor for goals with flights already in
// the air) with a dip below the straight line that grows with the start row, after a wait of
// 1 ms per live flight. Engine thread only.
#include <cstdint>

#include "Match3-Class/Common/M3Define.h"
#include "engine/base/Geometry.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/scene/Node.h"

class CtlWinCondition;
class GameCandy;
class LyGame;
class QCoreLayer;
class TileObj;

class ColEfx : public engine::Node {
public:
    static constexpr float kBaseFlyTime = 1.2f;

    ColEfx();
    ~ColEfx() override;

    // Flight of a cleared piece to the counter of the goal it counts for.
    virtual void startFlyAnim(GameCandy* candy);
    // Flight of a cleared tile object counted for the goal kind.
    virtual void startFlyAnim(TileObj* tile, WIN_CANDY kind);
    // The general flight: from the cell (its board point `start`) to the counter of the goal
    // index, counting `count` items (0 counts 1).
    virtual void startFlyAnim(const engine::Vec2& cell, const engine::Vec2& start, int32_t goalIndex, int32_t goalKind,
                              int32_t count, int32_t color, int32_t pieceKind);

    static int32_t getEfxCount() { return _efxCount; }
    static void resetEfxCount() { _efxCount = 0; }

    // Seconds of the jump with t flights of the goal already in the air: plain candies slow by
    // 2 % per flight, every other item by 10 %.
    static float flyTime(float flightsInAir, int32_t pieceKind);
    // Height of the jump from a start row: negative, so the flight dips below the straight line.
    static float jumpHeight(float row) { return -(35.0f * row + 140.0f); }

protected:
    // Where a piece's flight starts and where it goes.
    struct Route {
        int32_t goalKind = -1;
        int32_t goalIndex = -1;
        engine::Vec2 cell;   // the piece's logic cell
        engine::Vec2 start;  // its board point
        engine::Vec2 goal;   // the goal counter, in the effect layer's space
        float rows = 0;      // rows below the board's top row
        float dx = 0;        // goal.x - start.x
    };

    // Runs when the flight has counted its items, before it leaves the board view.
    virtual void onLanded() {}

    // The route of a piece's flight, from its cell to its goal's counter.
    Route routeOf(GameCandy* candy) const;
    // The route of a cleared tile's flight from the cell to the counter of the goal kind.
    Route routeOf(const engine::Vec2& cell, WIN_CANDY kind) const;
    // The goal counter of the index in the effect layer's space.
    engine::Vec2 goalPoint(int32_t goalIndex) const;
    // The slot of the goal in the per-goal list of flights in the air; null outside the list.
    float* flightsInAir(int32_t goalIndex) const;
    // The landing of the flights of one item: the counter counts one, the flying node leaves its
    // parent and the flight leaves the board view.
    void landOne(engine::Node* flying, int32_t goalIndex);
    // The landing as the last step of an action sequence; it keeps the flight alive until then.
    engine::FiniteTimeAction* landingCall(engine::Node* flying, int32_t goalIndex);
    // The level scene while it has a collection layer to fly over; without one the item lands at
    // once and null is returned.
    LyGame* collectionSceneOrLand(int32_t goalIndex);
    // The pooled flight layout of the goal kind, taken only while the level scene has a
    // collection layer; without one (or without the layout) the item lands at once and null is
    // returned.
    QCoreLayer* flightLayerOrLand(int32_t goalKind, int32_t goalIndex);

    static int32_t _efxCount;

    CtlWinCondition* winCondition_;

private:
    // The visual of the flying node for the goal kind, or null when the kind has none.
    static engine::Node* makeVisual(int32_t goalKind, int32_t color, int32_t pieceKind);
    void land(engine::Node* flying, int32_t goalIndex, int32_t count);
};
