#include "Match3-Class/Controller/CtlCandy18.h"

CtlCandy18* CtlCandy18::getInstance() {
    static CtlCandy18 instance;
    return &instance;
}

void CtlCandy18::build(engine::Node*) {}

void CtlCandy18::palaceAppear(const engine::Vec2&, float, float) {}

void CtlCandy18::palaceDissapper(const engine::Vec2&, float, float) {}
