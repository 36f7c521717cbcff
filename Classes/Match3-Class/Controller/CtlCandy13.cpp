#include "Match3-Class/Controller/CtlCandy13.h"

CtlCandy13* CtlCandy13::getInstance() {
    static CtlCandy13 instance;
    return &instance;
}
