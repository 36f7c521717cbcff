#pragma once
// The framed box groups (kind 18) and their outlines in the piece layer. Engine thread only.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class CtlCandy18 {
public:
    static CtlCandy18* getInstance();

    // Level start, after the starting pieces exist: finds the groups.
    void init() {}
    // Puts the group outlines into the layer and builds them.
    void build(engine::Node* layer);
    // The outlines at a cell fade in or out with the board's entry and exit.
    void palaceAppear(const engine::Vec2& cell, float duration, float delay);
    void palaceDissapper(const engine::Vec2& cell, float duration, float delay);
    void exit() {}

private:
    CtlCandy18() = default;
};
