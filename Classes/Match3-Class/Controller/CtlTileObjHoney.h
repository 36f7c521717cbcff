#pragma once
// The honey on the board's tiles and its outline in the piece layer. Engine thread only.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class CtlTileObjHoney {
public:
    static CtlTileObjHoney* getInstance();

    void init() {}
    void exit() {}
    // Builds the honey outline into the layer.
    void build(engine::Node* layer);
    // The honey spread: the outline is built again.
    void reBuild() {}
    void palaceAppear(const engine::Vec2& cell, float duration, float delay);
    void palaceDissapper(const engine::Vec2& cell, float duration, float delay);

private:
    CtlTileObjHoney() = default;
};
