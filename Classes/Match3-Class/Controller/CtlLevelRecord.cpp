#include "Match3-Class/Controller/CtlLevelRecord.h"

CtlLevelRecord* CtlLevelRecord::getInstance() {
    static CtlLevelRecord instance;
    return &instance;
}

void CtlLevelRecord::addUserPlayInfo(const engine::Vec2&) {}

int32_t CtlLevelRecord::getCandyData(GameCandy*) { return 0; }
