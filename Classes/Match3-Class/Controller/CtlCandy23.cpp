#include "Match3-Class/Controller/CtlCandy23.h"

CtlCandy23* CtlCandy23::getInstance() {
    static CtlCandy23 instance;
    return &instance;
}
