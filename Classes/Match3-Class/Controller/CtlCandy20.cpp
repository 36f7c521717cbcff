#include "Match3-Class/Controller/CtlCandy20.h"

CtlCandy20* CtlCandy20::getInstance() {
    static CtlCandy20 instance;
    return &instance;
}
