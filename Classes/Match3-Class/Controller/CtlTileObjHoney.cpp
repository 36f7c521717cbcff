#include "Match3-Class/Controller/CtlTileObjHoney.h"

CtlTileObjHoney* CtlTileObjHoney::getInstance() {
    static CtlTileObjHoney instance;
    return &instance;
}

void CtlTileObjHoney::build(engine::Node*) {}

void CtlTileObjHoney::palaceAppear(const engine::Vec2&, float, float) {}

void CtlTileObjHoney::palaceDissapper(const engine::Vec2&, float, float) {}
