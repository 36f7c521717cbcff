#include "Match3-Class/Controller/CtlCandy15.h"

CtlCandy15* CtlCandy15::getInstance() {
    static CtlCandy15 instance;
    return &instance;
}
