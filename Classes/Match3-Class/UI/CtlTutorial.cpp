#include "Match3-Class/UI/CtlTutorial.h"

CtlTutorial* CtlTutorial::getInstance() {
    static CtlTutorial instance;
    return &instance;
}
