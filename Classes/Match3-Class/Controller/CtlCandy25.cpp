#include "Match3-Class/Controller/CtlCandy25.h"

#include <vector>

CtlCandy25* CtlCandy25::getInstance() {
    static CtlCandy25 instance;
    return &instance;
}

void CtlCandy25::deleteCandy(GameCandy25* chest) { std::erase(chests_, chest); }
