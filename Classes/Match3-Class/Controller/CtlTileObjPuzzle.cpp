#include "Match3-Class/Controller/CtlTileObjPuzzle.h"

CtlTileObjPuzzle* CtlTileObjPuzzle::getInstance() {
    static CtlTileObjPuzzle instance;
    return &instance;
}

void CtlTileObjPuzzle::build(engine::Node*) {}

void CtlTileObjPuzzle::beatPuzzle(const engine::Vec2&) {}
