#include "Match3-Class/Controller/CtlCandyMerge.h"

CtlCandyMerge* CtlCandyMerge::getInstance() {
    static CtlCandyMerge instance;
    return &instance;
}

void CtlCandyMerge::startCheckMerge(const std::vector<CtlGrid*>&) {}
