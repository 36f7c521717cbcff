#pragma once
// The outline of the board's edge, built into the board view's edge layer once the tiles exist,
// with its per-cell entry and exit fades. So far it builds nothing.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class TileEdgeBuilder {
public:
    TileEdgeBuilder() = default;
    TileEdgeBuilder(const TileEdgeBuilder&) = delete;
    TileEdgeBuilder& operator=(const TileEdgeBuilder&) = delete;

    void build(engine::Node* layer);
    void palaceAppear(const engine::Vec2& cell, float duration, float delay);
    void palaceDissapper(const engine::Vec2& cell, float duration, float delay);
};
