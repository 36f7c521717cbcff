#include "Match3-Class/Controller/CtlUserActRec.h"

CtlUserActRec* CtlUserActRec::getInstance() {
    static CtlUserActRec instance;
    return &instance;
}

void CtlUserActRec::levelStart() { ++levelStarts_; }
