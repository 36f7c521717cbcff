#include "Match3-Class/Controller/CtlCandyMerge.h"

CtlCandyMerge* CtlCandyMerge::getInstance() {
    static CtlCandyMerge instance;
    return &instance;
}

void CtlCandyMerge::startCheckMerge(const std::vector<CtlGrid*>&) {}

bool CtlCandyMerge::processSpeMerge(const engine::Vec2&, const engine::Vec2&) { return false; }

bool CtlCandyMerge::canMerge(const engine::Vec2&) { return false; }
