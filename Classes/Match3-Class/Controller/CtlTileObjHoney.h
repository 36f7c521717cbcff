#pragma once
// The honey outline: one outline builder (kept across the levels of a session) around the cells
// whose honey has finished spreading. Engine thread only.
#include "engine/base/Geometry.h"

class Game9PalacesConstruct;

namespace engine {
class Node;
}

class CtlTileObjHoney {
public:
    static CtlTileObjHoney* getInstance();

    // Level start, before the tiles exist: makes the builder once.
    void init();
    // Level exit: the builder forgets its pieces and survives into the next level.
    void exit();
    // Session end, after the scene is gone: frees the builder (the next init makes it again).
    void release();
    // Builds the outline into the layer (the board's piece layer, after the pieces).
    void build(engine::Node* layer);
    // Honey finished spreading onto a cell: the outline follows.
    void reBuild();
    void palaceAppear(const engine::Vec2& cell, float duration, float delay);
    void palaceDissapper(const engine::Vec2& cell, float duration, float delay);

    static bool queryHoney(const engine::Vec2& cell, int group);
    Game9PalacesConstruct* getBuilder() const { return builder_; }

private:
    CtlTileObjHoney() = default;

    Game9PalacesConstruct* builder_ = nullptr;  // owned, from init to release
};
