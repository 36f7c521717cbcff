/*
 * Holds the one shared instance, built on the first call.
 */
#include "Match3-Class/Controller/CtlLevelTypeProcess.h"

CtlLevelTypeProcess* CtlLevelTypeProcess::getInstance() {
    static CtlLevelTypeProcess instance;
    return &instance;
}
