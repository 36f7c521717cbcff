#pragma once
// Flies a node along a curved path to a target: a cubic Bezier of 0.8 s whose control points
// depend on the direction of the flight, the node turned every frame along its direction of
// travel, a particle trail running a copy of the motion, and a callback on arrival. A plain
// object: the flying node and the trail belong to the scene graph.
#include <functional>
#include <utility>

#include "Match3-Class/Candy/CandyDefine.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class MissleLaunch {
public:
    using Callback = std::function<void()>;

    static constexpr float kFlightSeconds = 0.8f;
    static constexpr const char* kTurnKey = "MISSLE_UPDATE";

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Sends the node from where it stands to the target (in its parent's space).
    void start(engine::Node* node, float baseAngle, const engine::Vec2& target, const engine::Vec2& startCell, bool easeIn,
               CANDY_COLOR color);

    // The offsets of the two control points from the start, for a flight along d from a cell,
    // with the level's lowest and highest columns.
    static std::pair<engine::Vec2, engine::Vec2> controlOffsets(const engine::Vec2& d, float baseAngle,
                                                                const engine::Vec2& startCell, int minColumn,
                                                                int maxColumn);
    // The rotation that turns the artwork along a move from `from` to `to`.
    static float headingRotation(float baseAngle, const engine::Vec2& from, const engine::Vec2& to);

    engine::Node* getTrail() const { return trail_; }

private:
    void turn();
    void arrive();

    float baseAngle_ = 0;
    engine::Vec2 target_{0, 0};
    engine::Vec2 last_{0, 0};
    engine::Node* node_ = nullptr;   // not retained
    engine::Node* trail_ = nullptr;  // not retained: a child of the node's parent
    Callback callback_;
};
