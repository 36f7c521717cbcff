#include "Match3-Class/Controller/CtlCandyReroll.h"

CtlCandyReroll* CtlCandyReroll::getInstance() {
    static CtlCandyReroll instance;
    return &instance;
}
